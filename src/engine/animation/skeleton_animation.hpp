#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.hpp"
#include "engine/core/event.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

struct SkeletonData;
struct Sprite;

// One playing of an animation. Once replaced it never reports completion.
struct TrackEntry {
    std::string Name;
    float Duration = 0;
    bool Loop = false;
    float TrackTime = 0;  // set it to seek
    bool IsComplete = false;
    bool IsReplaced = false;
    Event<TrackEntry&> Complete;  // after every loop
};

// Plays one animation at a time on a skeleton (docs/content.md) and draws it. The pose always follows from
// the entry's time, so there is nothing to refresh after a change.
class SkeletonAnimation : public Renderer {
    ENGINE_COMPONENT(Renderer);

public:
    // Drops the playing entry and the skins.
    void SetSkeleton(AssetPtr<SkeletonAsset> skeleton);
    const AssetPtr<SkeletonAsset>& GetSkeleton() const { return Skeleton; }

    // Throws if the skeleton has no such animation.
    std::shared_ptr<TrackEntry> SetAnimation(std::string_view name, bool loop);
    // Back to the rest pose.
    void ClearAnimation();
    // Null when nothing plays.
    const std::shared_ptr<TrackEntry>& Current() const { return _entry; }
    std::optional<float> FindDuration(std::string_view animation) const;

    // Later skins go over earlier ones. Throws on an unknown one.
    void SetSkins(const std::vector<std::string>& names);

    // A bone's pivot and axes in the node's space; none if there is no such bone.
    std::optional<Affine> FindBone(std::string_view name) const;

    void Draw(Painter& painter) const override;

    float TimeScale = 1;
    Event<TrackEntry&> Complete;  // of any entry, after the entry's own

protected:
    void OnCreate() override;

private:
    struct Playhead {
        int Animation = -1;
        float Time = 0;
    };

    void Animate() override;
    const SkeletonData& Data() const;
    Playhead CurrentPlayhead() const;
    std::vector<Affine> Pose() const;

    // From the template; `Animation` starts when the component is created.
    AssetPtr<SkeletonAsset> Skeleton;
    std::string Animation;
    bool Loop = true;
    float MixDuration = 0;  // how long the bones take from one animation into the next

    mutable std::shared_ptr<const SkeletonData> _data;
    std::vector<std::pair<int, AssetPtr<Sprite>>> _skinSprites;
    std::shared_ptr<TrackEntry> _entry;
    int _animation = -1;
    Playhead _mixFrom;
};

// Keeps its node on a bone.
class SkeletonBoneFollower : public Component {
    ENGINE_COMPONENT(Component);

public:
    Ref<SkeletonAnimation> Skeleton;
    std::string Bone;
    bool FollowRotation = false;

private:
    void LateUpdate() override;
};

}  // namespace engine
