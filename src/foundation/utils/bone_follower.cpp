/*
 * Records how far a node stands from a bone at construction, then adds that offset to the bone's
 * current world position on each update. Both steps share one lookup, which gives nothing without
 * an animation or such a bone.
 */
#include "foundation/utils/bone_follower.hpp"

#include "engine/animation/skeleton_animation.hpp"

namespace moraine {

BoneFollower::BoneFollower(engine::Node& targetTransform, std::string targetBone,
                           engine::SkeletonAnimation& animation)
    : _targetTransform(targetTransform), _targetBone(std::move(targetBone)), _animation(animation) {
    // Without the bone the offset stays 0, so a later update that finds it puts the node right on
    // it.
    if (const auto bone = BoneWorldPosition()) {
        _initialOffset = targetTransform.WorldPosition() - *bone;
    }
}

void BoneFollower::UpdatePosition() const {
    if (const auto bone = BoneWorldPosition()) {
        _targetTransform->SetWorldPosition(*bone + _initialOffset);
    }
}

std::optional<engine::Vec2> BoneFollower::BoneWorldPosition() const {
    const auto bone = _animation ? _animation->FindBone(_targetBone) : std::nullopt;
    if (!bone) {
        return std::nullopt;
    }
    return _animation->GetNode().WorldTransform() * bone->Origin;
}

}  // namespace moraine
