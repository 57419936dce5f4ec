#pragma once

#include <optional>
#include <string>

#include <boost/describe.hpp>

#include "engine/core/geometry.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Node;
}

namespace moraine {

// A vector as the tutorials table writes it. Nothing has depth, so its `z` is not read.
struct TutorialVector {
    engine::Vec2 Value() const { return {x, y}; }

    float x = 0;
    float y = 0;
};
BOOST_DESCRIBE_STRUCT(TutorialVector, (), (x, y))

// How an arrow or a hand points at its target. Unrotated, it points up from below.
struct PointerConfig {
    // Of `targetGO` while that exists, else `targetPosition`.
    engine::Vec2 GetTargetPosition() const;

    int rotation = 0;
    int offset = 0;
    TutorialVector pointerOffset;
    TutorialVector targetPosition;
    int additionalMovementDistance = 0;
    int additionalScaleFactor = 1;
    float scale = 1;
    bool scaleFromDefaultCameraSize = false;
    int group = 0;
    float delay = 0;
    bool mirror = false;

    engine::Ref<engine::Node> targetGO;  // set in code, never in the table
};
BOOST_DESCRIBE_STRUCT(PointerConfig, (),
                      (rotation, offset, pointerOffset, targetPosition, additionalMovementDistance,
                       additionalScaleFactor, scale, scaleFromDefaultCameraSize, group, delay, mirror))

// An arrow that stays after a successful tutorial, until the next press.
struct AfterTutorialPointerConfig {
    std::optional<PointerConfig> pointer;
    std::string target;
    std::string element;
    float delay = 0;
};
BOOST_DESCRIBE_STRUCT(AfterTutorialPointerConfig, (), (pointer, target, element, delay))

}  // namespace moraine
