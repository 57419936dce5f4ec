/*
 * Answers look-ups from the index in the shared AssetStore and runs group loads, downloads and
 * cache clean-up on workers. A load or download creates a LoadOperation, hands its work to a task
 * and returns a LoadHandle at once; SettleAfter later moves the task's outcome into that
 * operation. Work sent to a worker holds the store or copied paths, not the catalogue, so it does
 * not depend on the catalogue's lifetime.
 */
#include "engine/assets/catalogue.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/asset_store.hpp"
#include "engine/assets/load_operation.hpp"
#include "engine/core/worker.hpp"

namespace fs = std::filesystem;

namespace engine {
namespace {

using Assets = std::vector<AssetPtr<Asset>>;
using Records = std::vector<const AssetRecord*>;

std::vector<Catalogue*> livingCatalogues;

// The scale decides whether pixels are wanted too: without one, atlases are loaded but their pages
// stay undecoded. A record that fails throws out of the loop, so the caller gets all the assets or
// none.
Assets LoadRecords(const AssetStore& store, const Records& records, std::optional<TextureScale> scale) {
    Assets assets;
    for (const AssetRecord* record : records) {
        assets.push_back(store.Load(*record));
        if (const auto atlas = AssetCast<SpriteAtlas>(assets.back()); atlas && scale) {
            for (const AssetPtr<Texture>& page : atlas->SharedPages) {
                page->Prepare(*scale);
            }
        }
    }
    return assets;
}

// Both parameters are taken by value, so the coroutine keeps them while it waits. The await only
// finds out when the work is over. Its exceptions are dropped here because Result() raises them
// again inside Settle, which records them as the handle's error.
Task<> SettleAfter(std::shared_ptr<LoadOperation> operation, Task<Assets> work) {
    try {
        co_await work;
    } catch (const std::exception&) {  // the operation takes it from the task
    } catch (const Cancelled&) {
    }
    operation->Settle([&work] { return work.Result(); });
}

// Sets up two routes to the same assets: the worker's, and Work, which WaitForCompletion runs on
// the calling thread. The operation takes the outcome of whichever settles it first. Records are
// plain pointers into the store, so each closure holds the store as well.
LoadHandle StartLoad(std::shared_ptr<const AssetStore> store, Records records,
                     std::optional<TextureScale> scale, Catalogue::AssetCallback onLoaded) {
    const auto operation = std::make_shared<LoadOperation>();
    operation->OnLoaded = std::move(onLoaded);
    // Whoever blocks needs no pixels yet.
    operation->Work = [store, records] { return LoadRecords(*store, records, std::nullopt); };
    SettleAfter(operation,
                RunOnWorker([store, records, scale] { return LoadRecords(*store, records, scale); }));
    return LoadHandle(operation);
}

// A handle that is done from the start, for answers known without any work. No error means
// success.
LoadHandle Finished(std::optional<std::string> error) {
    const auto operation = std::make_shared<LoadOperation>();
    operation->Done = true;
    operation->Error = std::move(error);
    return LoadHandle(operation);
}

LoadHandle UnknownGroup(std::string_view group) {
    return Finished(fmt::format("unknown group \"{}\"", group));
}

// The group pointer stays valid across both waits because the store is held beside it. The result
// is empty, so the handle of a successful download has no asset to give.
Task<Assets> FetchAndUnpack(std::shared_ptr<const AssetStore> store, const GroupRecord* group,
                            Catalogue::ArchiveFetcher fetch, Catalogue::ByteCounter received) {
    std::string archive = co_await fetch(group->Archive->File, received);
    co_await RunOnWorker([store, group, archive = std::move(archive)] { store->Unpack(*group, archive); });
    co_return Assets();
}

}  // namespace

Catalogue::Catalogue() : _store(std::make_shared<AssetStore>()) {
    livingCatalogues.push_back(this);
}

Catalogue::Catalogue(const fs::path& contentFolder, fs::path cacheFolder)
    : _store(std::make_shared<AssetStore>(contentFolder, std::move(cacheFolder))) {
    livingCatalogues.push_back(this);
}

Catalogue::~Catalogue() {
    // Erased by value rather than popped, since catalogues may be destroyed in any order; Current
    // then falls back to the newest one left.
    std::erase(livingCatalogues, this);
}

Catalogue& Catalogue::Current() {
    if (livingCatalogues.empty()) {
        throw std::logic_error("There is no catalogue");
    }
    return *livingCatalogues.back();
}

Task<> Catalogue::Initialize() {
    // A cache folder that is unset or missing has nothing to clear, and the error code keeps the
    // check from throwing.
    if (std::error_code error; !fs::is_directory(CacheFolder(), error)) {
        return {};
    }
    std::vector<fs::path> current;
    for (const auto& [name, group] : _store->AllGroups()) {
        current.push_back(group.Folder);
    }
    return RunOnWorker([store = _store, current] { store->RemoveOutdatedDownloads(current); });
}

void Catalogue::SetTextureScale(std::optional<TextureScale> scale) {
    _textureScale = scale;
}

void Catalogue::Add(AssetPtr<Asset> asset) {
    _store->Add(std::move(asset));
}

void Catalogue::Add(AssetKind kind, std::string group, std::string name, std::string text) {
    // Built before name and group are moved from. Group "Menu" and name "title" give "Menu/title".
    const std::string source = group + "/" + name;
    const std::shared_ptr<Asset> asset = ParseAsset(kind, std::move(text), source);
    asset->Name = std::move(name);
    asset->Group = std::move(group);
    asset->SourceFile = source;
    Add(asset);
}

std::vector<std::string> Catalogue::Groups() const {
    std::vector<std::string> names;
    for (const auto& [name, group] : _store->AllGroups()) {
        names.push_back(name);
    }
    return names;
}

bool Catalogue::HasGroup(std::string_view group) const {
    return _store->FindGroup(group) != nullptr;
}

std::vector<AssetLocation> Catalogue::Locate(std::string_view group) const {
    std::vector<AssetLocation> locations;
    if (const GroupRecord* record = _store->FindGroup(group)) {
        for (const AssetRecord* asset : record->Assets) {
            locations.push_back(asset->Location);
        }
    }
    return locations;
}

bool Catalogue::Contains(AssetKind kind, std::string_view address) const {
    return _store->Contains(kind, address);
}

LoadHandle Catalogue::LoadGroup(std::string_view group, AssetCallback onLoaded) {
    const GroupRecord* record = _store->FindGroup(group);
    return record ? StartLoad(_store, record->Assets, _textureScale, std::move(onLoaded))
                  : UnknownGroup(group);
}

// With no group to prefer, an address found in several groups fails like an unknown one. That
// failure becomes a finished handle here, while a file that cannot be read fails later, through
// Settle.
LoadHandle Catalogue::Load(AssetKind kind, std::string_view address) {
    try {
        return StartLoad(_store, {&_store->Resolve(kind, address, {})}, _textureScale, {});
    } catch (const DataError& error) {
        return Finished(error.what());
    }
}

// Loads on the calling thread and lets exceptions out, where Load would put them in a handle.
AssetPtr<Asset> Catalogue::Require(AssetKind kind, std::string_view name, std::string_view nearGroup) {
    return _store->Load(_store->Resolve(kind, name, nearGroup));
}

bool Catalogue::IsRemote(std::string_view group) const {
    const GroupRecord* record = _store->FindGroup(group);
    return record && record->Archive;
}

std::string Catalogue::ArchiveName(std::string_view group) const {
    // IsRemote is false for an unknown group too, so both dereferences hold.
    return IsRemote(group) ? _store->FindGroup(group)->Archive->File : "";
}

std::uint64_t Catalogue::DownloadSize(std::string_view group) const {
    const GroupRecord* record = _store->FindGroup(group);
    // Counts on IsOnDevice being true for a local group, which has no Archive to take a size from.
    return !record || AssetStore::IsOnDevice(*record) ? 0 : record->Archive->Size;
}

LoadHandle Catalogue::Download(std::string_view group, ArchiveFetcher fetch) {
    const GroupRecord* record = _store->FindGroup(group);
    if (!record) {
        return UnknownGroup(group);
    }
    if (AssetStore::IsOnDevice(*record)) {
        return Finished(std::nullopt);
    }
    const auto operation = std::make_shared<LoadOperation>();
    operation->Received = std::make_shared<std::atomic<std::uint64_t>>(0);
    // Work is left empty, so WaitForCompletion returns without settling a download.
    SettleAfter(operation, FetchAndUnpack(_store, record, std::move(fetch), operation->Received));
    return LoadHandle(operation);
}

Task<bool> Catalogue::ClearCache(std::string group) {
    if (!IsRemote(group)) {
        co_return false;
    }
    co_return co_await RunOnWorker([folder = _store->FindGroup(group)->Folder] {
        // Renamed first, so that what an interruption leaves never passes for the whole group.
        const fs::path doomed = fs::path(folder) += ".old";
        std::error_code error;
        // Clears what an earlier interruption left, because renaming onto a folder that still has
        // files in it fails.
        fs::remove_all(doomed, error);
        fs::rename(folder, doomed, error);
        fs::remove_all(doomed, error);
        // The exists call sets the error code afresh, so a failed rename does not count by itself:
        // a group that was never downloaded gives true.
        return !fs::exists(folder, error) && !error;
    });
}

const fs::path& Catalogue::CacheFolder() const {
    return _store->CacheFolder();
}

}  // namespace engine
