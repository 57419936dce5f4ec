#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/data/json.hpp"

namespace engine {

enum class AssetKind { Text, Template, Skeleton, Font, Audio, Sprite, Atlas, Texture };

// "template", "sprite" and so on, as the index and error messages spell them.
std::string_view KindName(AssetKind kind);

// A piece of content. Assets are shared and immutable, and live for as long as anything uses them.
struct Asset {
    virtual ~Asset() = default;
    virtual AssetKind Kind() const = 0;

    std::string Name;
    std::string Group;
    std::string SourceFile;  // the file in content/ that it was built from, for error messages
};

template <class T>
using AssetPtr = std::shared_ptr<const T>;

template <AssetKind K>
struct AssetOfKind : Asset {
    static constexpr AssetKind StaticKind = K;
    AssetKind Kind() const final { return K; }
};

// Null unless the asset is a T.
template <class T>
AssetPtr<T> AssetCast(const AssetPtr<Asset>& asset) {
    return asset && asset->Kind() == T::StaticKind ? std::static_pointer_cast<const T>(asset) : nullptr;
}

// A table, level or language file, byte for byte.
struct TextAsset : AssetOfKind<AssetKind::Text> {
    std::string Text;
};

// A tree of nodes and components.
struct TemplateAsset : AssetOfKind<AssetKind::Template> {
    Json Document;
    mutable std::shared_ptr<const void> Compiled;  // filled by the scene on first use
};

// Bones, slots and animations.
struct SkeletonAsset : AssetOfKind<AssetKind::Skeleton> {
    Json Document;
    mutable std::shared_ptr<const void> Compiled;  // filled by the animation code on first use
};

// A typeface, read whole when it loads, so that a disk that fails later costs no text.
struct FontAsset : AssetOfKind<AssetKind::Font> {
    std::filesystem::path File;
    std::string Bytes;
};

// A tune or an effect.
struct AudioClip : AssetOfKind<AssetKind::Audio> {
    std::string Encoded;                    // OGG
    float Length = 0;                       // seconds
    mutable std::shared_ptr<void> Decoded;  // filled by the audio output on first play
};

}  // namespace engine
