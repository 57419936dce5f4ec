/*
 * Compiles skeleton assets from JSON into data in which bones and slots are referred to by index.
 * Compile runs a SkeletonReader and keeps the result on the asset for later calls. A file with a
 * Base starts from a copy of the compiled base and then changes or adds to it. Bones, slots, skins
 * and animations are read in that order, because the later sections look up names from the earlier
 * ones.
 */
#include "engine/animation/skeleton_data.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/catalogue.hpp"
#include "engine/data/binding.hpp"

namespace engine {

namespace {

// The asset asked for has depth 0, so a chain of eight bases passes and a ninth is refused. This
// is what stops a skeleton that leads back to itself.
constexpr int DeepestBase = 8;

template <class T>
int IndexOf(const std::vector<T>& items, std::string_view name) {
    const auto item = std::ranges::find(items, name, &T::Name);
    return item == items.end() ? -1 : static_cast<int>(item - items.begin());
}

// This is how a file overrides its base: a known name keeps its index and a new one goes to the
// end. The reference holds until the next append to the same list.
template <class T>
T& FindOrAppend(std::vector<T>& items, const std::string& name) {
    const int index = IndexOf(items, name);
    return index < 0 ? items.emplace_back(name) : items[index];
}

template <class T>
int RequireIndex(const std::vector<T>& items, std::string_view name) {
    const int index = IndexOf(items, name);
    if (index < 0) {
        throw DataError(fmt::format("there is no \"{}\"", name));
    }
    return index;
}

// Flips the vertical axis, so [3, 4] in the file becomes (3, -4).
Vec2 PointAt(const Json::Array& numbers, std::size_t first) {
    return {numbers.at(first).AsFloat(), -numbers.at(first + 1).AsFloat()};
}

std::shared_ptr<const SkeletonData> Compile(const SkeletonAsset& asset, int depth);

// Lays one skeleton file over its base.
class SkeletonReader {
public:
    SkeletonReader(const SkeletonAsset& asset, int depth) : _asset(asset), _depth(depth) {}

    // Moves the result out, so a reader serves for one call. An error gains the file and the place
    // reached; one from a base is wrapped again by the file built on it.
    SkeletonData Read() {
        try {
            ReadSections(_asset.Document);
        } catch (const std::exception& error) {
            const std::string& file = _asset.SourceFile.empty() ? _asset.Name : _asset.SourceFile;
            throw DataError(fmt::format("{}: {}: {}", file, _place, error.what()));
        }
        _data.Name = _asset.Name;
        return std::move(_data);
    }

private:
    static const Json::Array& ItemsOf(const Json& json, std::string_view key) {
        // Static, so that the returned reference stays valid; a missing section reads as an empty
        // one.
        static const Json::Array none;
        return json.Find(key) ? json.At(key).Items() : none;
    }

    static const Json::Object& MembersOf(const Json& json, std::string_view key) {
        static const Json::Object none;
        return json.Find(key) ? json.At(key).Members() : none;
    }

    void ReadSections(const Json& json) {
        if (const Json* base = json.Find("Base")) {
            _place = "Base";
            // Replaces the whole of _data, so it has to come before the other sections. The
            // compiled base is copied, and its own asset keeps it unchanged.
            _data = *Compile(*Require<SkeletonAsset>(base->AsString(), _asset.Group), _depth + 1);
        }
        for (const Json& bone : ItemsOf(json, "Bones")) {
            ReadBone(bone);
        }
        for (const Json& slot : ItemsOf(json, "Slots")) {
            ReadSlot(slot);
        }
        for (const auto& [name, sprites] : MembersOf(json, "Skins")) {
            _place = "skin " + name;
            // A skin that the base also has is replaced as a whole, not merged slot by slot.
            auto& skin = FindOrAppend(_data.Skins, name) = {name};
            for (const auto& [slot, sprite] : sprites.Members()) {
                skin.SpritesBySlot.emplace_back(RequireIndex(_data.Slots, slot), SpriteNamed(sprite));
            }
        }
        for (const auto& [name, animation] : MembersOf(json, "Animations")) {
            FindOrAppend(_data.Animations, name) = ReadAnimation(name, animation);
        }
    }

    void ReadBone(const Json& json) {
        const std::string& name = json.At("Name").AsString();
        _place = "bone " + name;
        SkeletonData::Bone& bone = FindOrAppend(_data.Bones, name);
        // A key that is left out keeps the value from the base, here and for the parent.
        if (const Json* pivot = json.Find("Pivot")) {
            bone.Pivot = PointAt(pivot->Items(), 0);
        }
        if (const Json* parent = json.Find("Parent")) {
            bone.Parent = RequireIndex(_data.Bones, parent->AsString());
            // The player builds a pose in one pass and needs the parent's result first: bone 2 may
            // have parent 0 or 1. A bone named as its own parent has an equal index and is refused
            // too.
            if (bone.Parent >= _data.FindBone(name)) {
                throw DataError("its parent must come before it");
            }
        }
    }

    void ReadSlot(const Json& json) {
        const std::string& name = json.At("Name").AsString();
        _place = "slot " + name;
        SkeletonData::Slot& slot = FindOrAppend(_data.Slots, name);
        if (const Json* bone = json.Find("Bone")) {
            slot.Bone = RequireIndex(_data.Bones, bone->AsString());
        }
        if (const Json* sprite = json.Find("Sprite")) {
            // An empty name gives a null sprite, which lets a file remove the one from its base.
            slot.Sprite = SpriteNamed(*sprite);
        }
        slot.Alpha = json.Find("Alpha") ? json.At("Alpha").AsFloat() : 1;
    }

    SkeletonData::Animation ReadAnimation(const std::string& name, const Json& json) {
        _place = "animation " + name;
        SkeletonData::Animation animation{name, json.At("Duration").AsFloat()};
        // Sized to the bones and slots known now. An animation taken from a base keeps its shorter
        // lists when this file adds bones, so readers must check the index.
        animation.Bones.resize(_data.Bones.size());
        animation.Slots.resize(_data.Slots.size());

        for (const auto& [bone, keys] : MembersOf(json, "Bones")) {
            _place = fmt::format("animation {}, bone {}", name, bone);
            auto& tracks = animation.Bones[RequireIndex(_data.Bones, bone)];
            // Negated to match the flipped vertical axis, which reverses the sense of rotation.
            ReadTrack(keys, "Rotate", 1, tracks.Rotate, [](const auto& key) { return -key.at(1).AsFloat(); });
            ReadTrack(keys, "Move", 2, tracks.Move, [](const auto& key) { return PointAt(key, 1); });
            // A scale has no direction to flip, so the sign is turned back: [2, 3] becomes (2, -3)
            // and then (2, 3).
            ReadTrack(keys, "Scale", 2, tracks.Scale,
                      [](const auto& key) { return PointAt(key, 1) * Vec2(1, -1); });
        }
        for (const auto& [slot, keys] : MembersOf(json, "Slots")) {
            _place = fmt::format("animation {}, slot {}", name, slot);
            auto& tracks = animation.Slots[RequireIndex(_data.Slots, slot)];
            ReadTrack(keys, "Sprite", 1, tracks.Sprite,
                      [this](const auto& key) { return SpriteNamed(key.at(1)); });
            ReadTrack(keys, "Alpha", 1, tracks.Alpha, [](const auto& key) { return key.at(1).AsFloat(); });
        }
        return animation;
    }

    template <class T, class ReadValue>
    static void ReadTrack(const Json& tracks, std::string_view name, std::size_t valueCount,
                          SkeletonData::Track<T>& track, ReadValue readValue) {
        for (const Json& json : ItemsOf(tracks, name)) {
            const Json::Array& key = json.Items();
            // A key holds its time, its values and optionally a curve name. With two values, four
            // items include a curve and three fall back to InOutSine.
            const Ease curve = key.size() > valueCount + 1 ? FromJson<Ease>(key.back()) : Ease::InOutSine;
            track.push_back({key.at(0).AsFloat(), readValue(key), curve});
        }
        // Sampling searches by time and needs this order; being stable, the sort leaves keys of
        // equal time as the file has them.
        std::ranges::stable_sort(track, {}, &SkeletonData::Key<T>::Time);
    }

    AssetPtr<Sprite> SpriteNamed(const Json& name) const {
        return name.AsString().empty() ? nullptr : Require<Sprite>(name.AsString(), _asset.Group);
    }

    const SkeletonAsset& _asset;
    int _depth;
    SkeletonData _data;
    // Set before the reading of each section or item, so that the error text can say where it
    // stopped.
    std::string _place;
};

std::shared_ptr<const SkeletonData> Compile(const SkeletonAsset& asset, int depth) {
    if (depth > DeepestBase) {
        throw DataError(fmt::format("\"{}\" is its own base", asset.Name));
    }
    // Filled in after a successful read, so a failed one is tried again on the next call, and a
    // base that leads back here is still uncompiled and recurses up to the depth limit.
    if (!asset.Compiled) {
        asset.Compiled = std::make_shared<SkeletonData>(SkeletonReader(asset, depth).Read());
    }
    return std::static_pointer_cast<const SkeletonData>(asset.Compiled);
}

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::Of(const SkeletonAsset& asset) {
    return Compile(asset, 0);
}

// The pointer leads into this object's own list and is valid as long as that list is unchanged.
const SkeletonData::Animation* SkeletonData::FindAnimation(std::string_view name) const {
    const int index = IndexOf(Animations, name);
    return index < 0 ? nullptr : &Animations[index];
}

const SkeletonData::Skin* SkeletonData::FindSkin(std::string_view name) const {
    const int index = IndexOf(Skins, name);
    return index < 0 ? nullptr : &Skins[index];
}

int SkeletonData::FindBone(std::string_view name) const {
    return IndexOf(Bones, name);
}

}  // namespace engine
