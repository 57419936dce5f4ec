#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/ease.hpp"
#include "engine/assets/asset.hpp"
#include "engine/core/geometry.hpp"

namespace engine {

struct Sprite;

// A skeleton ready to be posed: its base worked in, names resolved, y up and angles anticlockwise.
struct SkeletonData {
    template <class T>
    struct Key {
        float Time;
        T Value;
        Ease Curve;  // of the way to this key
    };
    template <class T>
    using Track = std::vector<Key<T>>;

    struct Bone {
        std::string Name;
        int Parent = -1;
        Vec2 Pivot{0};
    };
    struct Slot {
        std::string Name;
        int Bone = -1;
        AssetPtr<engine::Sprite> Sprite;
        float Alpha = 1;
    };
    struct Skin {
        std::string Name;
        std::vector<std::pair<int, AssetPtr<Sprite>>> SpritesBySlot;
    };
    struct BoneTracks {
        Track<float> Rotate;
        Track<Vec2> Move;
        Track<Vec2> Scale;
    };
    struct SlotTracks {
        Track<AssetPtr<engine::Sprite>> Sprite;
        Track<float> Alpha;
    };
    struct Animation {
        std::string Name;
        float Duration = 0;
        // By index; bones and slots added after the animation have no entry.
        std::vector<BoneTracks> Bones;
        std::vector<SlotTracks> Slots;
    };

    // Worked out once for each asset; throws, naming the file and the place, on a bad one.
    static std::shared_ptr<const SkeletonData> Of(const SkeletonAsset& asset);

    // Null or -1 when there is none of that name.
    const Animation* FindAnimation(std::string_view name) const;
    const Skin* FindSkin(std::string_view name) const;
    int FindBone(std::string_view name) const;

    std::string Name;
    std::vector<Bone> Bones;  // parents first
    std::vector<Slot> Slots;  // in drawing order
    std::vector<Skin> Skins;
    std::vector<Animation> Animations;
};

}  // namespace engine
