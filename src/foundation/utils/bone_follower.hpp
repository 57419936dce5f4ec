#pragma once

#include <optional>
#include <string>

#include "engine/core/geometry.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Node;
class SkeletonAnimation;
}  // namespace engine

namespace moraine {

// Keeps a node at the distance from a bone that it had when the follower was made.
class BoneFollower {
public:
    BoneFollower(engine::Node& targetTransform, std::string targetBone, engine::SkeletonAnimation& animation);

    // Call after the skeletons have moved. Does nothing when there is no such bone.
    void UpdatePosition() const;

private:
    std::optional<engine::Vec2> BoneWorldPosition() const;

    engine::Ref<engine::Node> _targetTransform;
    std::string _targetBone;
    engine::Ref<engine::SkeletonAnimation> _animation;
    engine::Vec2 _initialOffset{0};
};

}  // namespace moraine
