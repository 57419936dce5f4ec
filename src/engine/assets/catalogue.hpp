#pragma once

#include <atomic>
#include <functional>
#include <optional>

#include "engine/assets/asset.hpp"
#include "engine/assets/load_handle.hpp"
#include "engine/assets/sprite.hpp"
#include "engine/core/task.hpp"

namespace engine {

class AssetStore;

// One entry of the catalogue's index.
struct AssetLocation {
    bool operator==(const AssetLocation&) const = default;

    std::string Address;  // the name, or "Levels/" and the name
    std::string Group;
    AssetKind Kind = AssetKind::Text;
};

// The built content. Names resolve through its index alone and never become part of a path.
// The newest living catalogue is the one that `Require` asks.
class Catalogue {
public:
    using AssetCallback = std::function<void(const AssetPtr<Asset>&)>;
    using ByteCounter = std::shared_ptr<std::atomic<std::uint64_t>>;
    // Fetches an archive by its file name, counting the bytes received so far; throws on failure.
    using ArchiveFetcher = std::function<Task<std::string>(std::string fileName, ByteCounter received)>;

    // An empty catalogue, to be filled with `Add`.
    Catalogue();
    // Reads the index; throws if the content is missing. Remote groups are unpacked into `cacheFolder`.
    explicit Catalogue(const std::filesystem::path& contentFolder, std::filesystem::path cacheFolder = {});
    ~Catalogue();
    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;

    static Catalogue& Current();

    // Clears away downloads that the index no longer names. Look-ups and loads work without it.
    Task<> Initialize();
    // The scale at which group loads decode their pages ahead of drawing. Unset, as it is at first, no
    // pixels are decoded until a renderer asks for them.
    void SetTextureScale(std::optional<TextureScale> scale);

    // Lists an asset made in memory under its own name and group, replacing one of the same name and kind.
    void Add(AssetPtr<Asset> asset);
    // The same for a text, or for a template or skeleton given as JSON text.
    void Add(AssetKind kind, std::string group, std::string name, std::string text);

    std::vector<std::string> Groups() const;
    bool HasGroup(std::string_view group) const;
    // Empty for an unknown group.
    std::vector<AssetLocation> Locate(std::string_view group) const;
    bool Contains(AssetKind kind, std::string_view address) const;

    // Loads decode on a worker; an unknown key gives a failed handle. `onLoaded` is called on the main thread
    // for each asset, just before the handle is done.
    LoadHandle LoadGroup(std::string_view group, AssetCallback onLoaded = {});
    LoadHandle Load(AssetKind kind, std::string_view address);
    template <class T>
    LoadHandle Load(std::string_view address) {
        return Load(T::StaticKind, address);
    }
    AssetPtr<Asset> Require(AssetKind kind, std::string_view name, std::string_view nearGroup = {});

    bool IsRemote(std::string_view group) const;
    // The file name of a remote group's archive on the content host; empty for a local group.
    std::string ArchiveName(std::string_view group) const;
    // The bytes still to download: 0 for a group that is local or cached.
    std::uint64_t DownloadSize(std::string_view group) const;
    // Fetches the group's archive, checks it against the index's digest and unpacks it into the cache.
    LoadHandle Download(std::string_view group, ArchiveFetcher fetch);
    // False if the group is not remote or its files could not be removed.
    Task<bool> ClearCache(std::string group);
    const std::filesystem::path& CacheFolder() const;

private:
    std::shared_ptr<AssetStore> _store;  // shared with workers, which may outlive the catalogue
    std::optional<TextureScale> _textureScale;
};

// The asset of that name and kind in `nearGroup`, or else the only one in any group. Loads it at once if it
// is not resident, and throws if it is unknown, ambiguous or unreadable.
template <class T>
AssetPtr<T> Require(std::string_view name, std::string_view nearGroup = {}) {
    return AssetCast<T>(Catalogue::Current().Require(T::StaticKind, name, nearGroup));
}

}  // namespace engine
