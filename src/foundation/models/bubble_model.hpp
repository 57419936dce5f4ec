/*
 * Describes one speech bubble as plain data: who speaks, with which emotion, which text, where,
 * and an optional arrow.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/geometry.hpp"
#include "engine/data/enum_names.hpp"

namespace moraine {

// A forward declaration is enough, since `BubbleModel` holds it just through a `shared_ptr`.
struct PointerConfig;

enum class BubbleType { Bubble, Dialog };
BOOST_DESCRIBE_ENUM(BubbleType, Bubble, Dialog)

// A character's speech bubble.
struct BubbleModel {
    BubbleModel() = default;
    BubbleModel(std::string personageId, std::string emotionId, moraine::BubbleType bubbleType,
                std::string localeId, engine::Vec2 position);

    // For example, "cat" and "happy" give "cat_happy"; the underscore stays even when a part is
    // empty.
    std::string PrefabName() const { return PersonageId + "_" + EmotionId; }
    std::string ToString() const;

    std::string QuestId;
    std::string PersonageId;
    std::string EmotionId;
    moraine::BubbleType BubbleType = BubbleType::Bubble;
    engine::Vec2 Position{0};
    std::string LocaleId;
    bool ToLeft = false;
    // Starts below zero, so an unset level differs from level 0.
    int Level = -1;
    std::string Id;
    bool Interruptible = true;
    // Copies of a bubble share this one object.
    std::shared_ptr<PointerConfig> Arrow;
    std::string ArrowTarget;
    std::string ArrowElement;
    bool Force = false;
    std::string StataKey;
    std::int64_t ShownTime = 0;
};

}  // namespace moraine
