/*
 * Poses a skeleton from the playhead of its current animation and draws its slots as sprites.
 * Animate moves the time on and raises completion, while Pose and Draw sample the tracks at that
 * time. SetAnimation keeps the old playhead as the start of a blend, which Pose mixes in until
 * MixDuration has passed. The compiled data is fetched on first use and dropped by SetSkeleton.
 */
#include "engine/animation/skeleton_animation.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "engine/animation/skeleton_data.hpp"
#include "engine/core/time.hpp"
#include "engine/render/painter.hpp"
#include "engine/scene/register.hpp"

namespace engine {

ENGINE_REGISTER(SkeletonAnimation, Skeleton, Animation, Loop, TimeScale, MixDuration);
ENGINE_REGISTER(SkeletonBoneFollower, Skeleton, Bone, FollowRotation);

namespace {

constexpr float Tolerance = 1e-4f;  // sums of frame times fall a hair short of a duration

// Finds the first key strictly later than the time, by binary search, so the track must be sorted.
// Of several keys at the same time, the last one is then in force.
template <class T>
auto KeyAfter(const SkeletonData::Track<T>& track, float time) {
    return std::ranges::upper_bound(track, time, {}, &SkeletonData::Key<T>::Time);
}

// Holds the first value before the first key and the last value from the last key on. In between,
// the curve of the key ahead applies: from 10 at time 1 to 20 at time 3, a Linear curve gives 15
// at time 2. The divisor is above 0, as the key ahead is strictly later than the time.
template <class T>
T Sample(const SkeletonData::Track<T>& track, float time, T rest) {
    if (track.empty()) {
        return rest;
    }
    const auto next = KeyAfter(track, time);
    if (next == track.begin() || next == track.end()) {
        return (next == track.begin() ? track.front() : track.back()).Value;
    }
    const auto& last = *(next - 1);
    return glm::mix(last.Value, next->Value,
                    Eased(next->Curve, (time - last.Time) / (next->Time - last.Time)));
}

struct BoneState {
    Vec2 Move{0};
    float Rotate = 0;
    Vec2 Scale{1};
};

BoneState SampleBone(const SkeletonData& data, int animation, float time, std::size_t bone) {
    if (animation < 0 || bone >= data.Animations[animation].Bones.size()) {
        return {};
    }
    const SkeletonData::BoneTracks& tracks = data.Animations[animation].Bones[bone];
    return {Sample(tracks.Move, time, Vec2(0)), Sample(tracks.Rotate, time, 0.0f),
            Sample(tracks.Scale, time, Vec2(1))};
}

}  // namespace

void SkeletonAnimation::SetSkeleton(AssetPtr<SkeletonAsset> skeleton) {
    // The animation index and the skins' slot numbers belong to the old skeleton, so they go along
    // with its data.
    ClearAnimation();
    Skeleton = std::move(skeleton);
    _data.reset();
    _skinSprites.clear();
}

std::shared_ptr<TrackEntry> SkeletonAnimation::SetAnimation(std::string_view name, bool loop) {
    const SkeletonData::Animation* animation = Data().FindAnimation(name);
    if (!animation) {
        throw std::runtime_error(
            fmt::format("The skeleton \"{}\" has no animation \"{}\"", Data().Name, name));
    }
    // Must be read before ClearAnimation, which resets the index and the entry. A name that was
    // not found has thrown by now, leaving the current animation playing.
    const Playhead previous = CurrentPlayhead();
    ClearAnimation();
    _mixFrom = previous;
    _animation = static_cast<int>(animation - Data().Animations.data());
    _entry = std::make_shared<TrackEntry>(animation->Name, animation->Duration, loop);
    return _entry;
}

void SkeletonAnimation::ClearAnimation() {
    if (const auto entry = std::exchange(_entry, nullptr)) {
        // Whoever still holds the entry can see from this that it will not advance any more.
        entry->IsReplaced = true;
    }
    _animation = -1;
    _mixFrom = {};
}

std::optional<float> SkeletonAnimation::FindDuration(std::string_view animation) const {
    const SkeletonData::Animation* found = Data().FindAnimation(animation);
    return found ? std::optional(found->Duration) : std::nullopt;
}

void SkeletonAnimation::SetSkins(const std::vector<std::string>& names) {
    _skinSprites.clear();
    for (const std::string& name : names) {
        const SkeletonData::Skin* skin = Data().FindSkin(name);
        if (!skin) {
            throw std::runtime_error(
                fmt::format("The skeleton \"{}\" has no skin \"{}\"", Data().Name, name));
        }
        _skinSprites.insert(_skinSprites.end(), skin->SpritesBySlot.begin(), skin->SpritesBySlot.end());
    }
}

std::optional<Affine> SkeletonAnimation::FindBone(std::string_view name) const {
    const int bone = Data().FindBone(name);
    if (bone < 0) {
        return std::nullopt;
    }
    // A pose entry maps rest positions to posed ones, so applying it to the pivot gives the
    // pivot's present place.
    return Pose()[bone] * Affine{.Origin = Data().Bones[bone].Pivot};
}

void SkeletonAnimation::Draw(Painter& painter) const {
    const SkeletonData& data = Data();
    const std::vector<Affine> pose = Pose();
    const Playhead playhead = CurrentPlayhead();
    for (std::size_t i = 0; i < data.Slots.size(); ++i) {
        const SkeletonData::Slot& slot = data.Slots[i];
        const Sprite* sprite = slot.Sprite.get();
        float alpha = slot.Alpha;
        // No early exit: a later pair for the same slot replaces an earlier one.
        for (const auto& [skinned, skinSprite] : _skinSprites) {
            sprite = std::cmp_equal(skinned, i) ? skinSprite.get() : sprite;
        }
        if (playhead.Animation >= 0 && i < data.Animations[playhead.Animation].Slots.size()) {
            const SkeletonData::SlotTracks& tracks = data.Animations[playhead.Animation].Slots[i];
            // Sprites switch at their keys without blending. Before the first key the slot's or
            // skin's sprite stays, and a key with a null sprite hides the slot.
            if (const auto next = KeyAfter(tracks.Sprite, playhead.Time); next != tracks.Sprite.begin()) {
                sprite = (next - 1)->Value.get();
            }
            alpha = Sample(tracks.Alpha, playhead.Time, alpha);
        }
        if (sprite && alpha > 0) {
            painter.DrawSprite(*sprite, slot.Bone < 0 ? Affine() : pose[slot.Bone],
                               {1, 1, 1, std::min(alpha, 1.0f)});
        }
    }
}

void SkeletonAnimation::OnCreate() {
    Data();  // a bad skeleton is reported now, drawn or not
    // An animation set by code before creation is kept.
    if (!Animation.empty() && !_entry) {
        SetAnimation(Animation, Loop);
    }
}

void SkeletonAnimation::Animate() {
    // A copy of the pointer keeps the entry alive if a completion handler starts another
    // animation.
    const std::shared_ptr<TrackEntry> entry = _entry;
    if (!entry || (entry->IsComplete && !entry->Loop)) {
        return;
    }
    entry->TrackTime += Time::Delta() * TimeScale;
    if (entry->TrackTime >= MixDuration) {
        _mixFrom = {};
    }
    // With a Duration of 1, a TrackTime of 0.99995 already counts as the end.
    if (entry->TrackTime + Tolerance < entry->Duration) {
        return;
    }
    // Looping over a Duration of 2, a time of 5.03 becomes 1.0301 and completion is raised once,
    // not twice. A Duration of 0 does not wrap, as fmod by zero is not a number.
    const bool wraps = entry->Loop && entry->Duration > 0;
    entry->TrackTime = wraps ? std::fmod(entry->TrackTime + Tolerance, entry->Duration) : entry->Duration;
    entry->IsComplete = true;
    // After a wrap the time is small again, and Pose would otherwise repeat the blend from the old
    // animation.
    _mixFrom = {};
    entry->Complete.Raise(*entry);
    Complete.Raise(*entry);
}

const SkeletonData& SkeletonAnimation::Data() const {
    if (!_data) {
        // Without a skeleton the data is empty, so the other methods need no null check.
        _data = Skeleton ? SkeletonData::Of(*Skeleton) : std::make_shared<SkeletonData>();
    }
    return *_data;
}

SkeletonAnimation::Playhead SkeletonAnimation::CurrentPlayhead() const {
    return {_animation, _entry ? _entry->TrackTime : 0};
}

// For each bone, where its part of the drawing has gone.
std::vector<Affine> SkeletonAnimation::Pose() const {
    const SkeletonData& data = Data();
    const Playhead playhead = CurrentPlayhead();
    std::vector<Affine> pose;
    pose.reserve(data.Bones.size());
    for (const SkeletonData::Bone& bone : data.Bones) {
        BoneState state = SampleBone(data, playhead.Animation, playhead.Time, pose.size());
        // At time 0.1 with a MixDuration of 0.4, the new animation counts for 0.25. With a
        // MixDuration of 0 the test fails from time 0 on, so there is no division by zero.
        if (_mixFrom.Animation >= 0 && playhead.Time < MixDuration) {
            const BoneState from = SampleBone(data, _mixFrom.Animation, _mixFrom.Time, pose.size());
            const float amount = playhead.Time / MixDuration;
            state = {glm::mix(from.Move, state.Move, amount), glm::mix(from.Rotate, state.Rotate, amount),
                     glm::mix(from.Scale, state.Scale, amount)};
        }
        Affine local = Affine::From(bone.Pivot + state.Move, state.Rotate, state.Scale);
        // Makes the bone turn and scale about its pivot; at rest the two offsets cancel and the
        // part stays where it was drawn.
        local.Origin -= local.Direction(bone.Pivot);
        // Relies on parents standing before their children in the list.
        pose.push_back(bone.Parent < 0 ? local : pose[bone.Parent] * local);
    }
    return pose;
}

void SkeletonBoneFollower::LateUpdate() {
    const std::optional<Affine> bone = Skeleton ? Skeleton->FindBone(Bone) : std::nullopt;
    if (!bone) {
        return;
    }
    GetNode().SetWorldPosition(Skeleton->GetNode().WorldTransform() * bone->Origin);
    if (FollowRotation) {
        // The angle of the bone's X axis in the skeleton's space, turned from radians into
        // degrees.
        GetNode().Rotation = std::atan2(bone->X.y, bone->X.x) * 180 / std::numbers::pi_v<float>;
    }
}

}  // namespace engine
