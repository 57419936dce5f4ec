#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <optional>

#include "engine/assets/catalogue.hpp"

namespace engine {

// A remote group's archive, as the index describes it.
struct ArchiveRecord {
    std::string File;
    std::uint64_t Size = 0;
    std::string Sha256;
};

struct GroupRecord;

// One asset of the index.
struct AssetRecord {
    AssetLocation Location;
    std::string Name;
    std::string Source;
    std::string File;
    float Length = 0;
    const GroupRecord* Owner = nullptr;
    AssetPtr<Asset> InMemory;
    mutable std::weak_ptr<const Asset> Resident;  // under the store's mutex
};

struct GroupRecord {
    std::filesystem::path Folder;
    std::optional<ArchiveRecord> Archive;
    std::vector<const AssetRecord*> Assets;
    const AssetRecord* Atlas = nullptr;
};

// The catalogue's index and whatever of it is resident. The index belongs to the main thread, but records
// never move or change, so `Load` and the cache operations can run on any.
class AssetStore {
public:
    using Groups = std::map<std::string, GroupRecord, std::less<>>;

    AssetStore() = default;
    AssetStore(const std::filesystem::path& contentFolder, std::filesystem::path cacheFolder);

    void Add(AssetPtr<Asset> asset);

    const Groups& AllGroups() const { return _groups; }
    const GroupRecord* FindGroup(std::string_view name) const;
    bool Contains(AssetKind kind, std::string_view address) const;
    // The record in `nearGroup`, or else the only one. Throws when there is none, or several.
    const AssetRecord& Resolve(AssetKind kind, std::string_view address, std::string_view nearGroup) const;

    // The resident asset, read from its file if need be.
    AssetPtr<Asset> Load(const AssetRecord& record) const;

    const std::filesystem::path& CacheFolder() const { return _cacheFolder; }
    // A remote group's folder exists only once it is complete.
    static bool IsOnDevice(const GroupRecord& group);
    static void Unpack(const GroupRecord& group, std::string_view archive);
    void RemoveOutdatedDownloads(const std::vector<std::filesystem::path>& current) const;

private:
    void ReadGroup(const std::string& name, const Json& json, const std::filesystem::path& contentFolder);
    void List(AssetRecord record);
    AssetPtr<Asset> Read(const AssetRecord& record) const;

    std::filesystem::path _cacheFolder;
    Groups _groups;
    std::deque<AssetRecord> _records;
    std::multimap<std::string, const AssetRecord*, std::less<>> _byAddress;
    mutable std::mutex _mutex;
};

// A text, template or skeleton from its file's text.
std::shared_ptr<Asset> ParseAsset(AssetKind kind, std::string text, const std::string& sourceFile);

}  // namespace engine
