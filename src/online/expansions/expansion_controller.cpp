/*
 * Keeps a status for each remote resource pack and downloads the missing ones one at a time.
 * Initialize sorts the catalogue's groups into local and remote and has to run first, since
 * queries and downloads look packs up in what it fills. DownloadsPacks starts or joins a run per
 * pack and returns a combined status; each run waits its turn, tries the transfer and repeats
 * until the pack is loaded. The runs take turns through the InProgress flags of the shared
 * statuses, and end by raising the pack's event and then the controller's.
 */
#include "online/expansions/expansion_controller.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/catalogue.hpp"
#include "engine/net/http_async.hpp"
#include "engine/net/url.hpp"
#include "engine/platform/platform.hpp"
#include "foundation/settings.hpp"
#include "foundation/utils/android_memory_checker.hpp"
#include "foundation/utils/list_extensions.hpp"
#include "foundation/utils/version_origin.hpp"
#include "online/expansions/levels_expansions_controller.hpp"
#include "online/server/i_server_controller.hpp"
#include "presentation/resources/i_resource_manager.hpp"

namespace moraine {
namespace {

namespace fs = std::filesystem;

constexpr const char* MainPath = "/projects/emberglade/expansions";
constexpr const char* TestPath = "/projects/emberglade-test/expansions";
// A pack may take as long as it needs, as long as it keeps coming.
constexpr std::chrono::seconds StallLimit{10};
// Used only for a log entry in ScanRemotePack; a group listed here that turns out to be remote is
// still tracked and downloaded like the others.
constexpr std::array GroupsRequiredToBeLocal = {ResourceGroup::core, ResourceGroup::configs,
                                                ResourceGroup::core_icons, ResourceGroup::gui,
                                                ResourceGroup::fonts};

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

// Takes the request by value, so the coroutine owns it across the transfer and can attach its own
// progress callback. Each callback overwrites the counter with the bytes received so far.
engine::Task<std::string> FetchArchive(engine::HttpRequest request, engine::Catalogue::ByteCounter received) {
    request.OnProgress = [received](std::size_t bytes, std::size_t) { *received = bytes; };
    engine::HttpResponse reply = co_await engine::TransferAsync(request);
    if (!reply.IsSuccess()) {
        // An answer with a bad status is reported by its number; without any answer the
        // transport's own error text is used.
        throw std::runtime_error(
            fmt::format("{}: {}", request.Url,
                        reply.IsAnswered() ? fmt::format("HTTP status {}", reply.Status) : reply.Error));
    }
    co_return std::move(reply.Body);
}

}  // namespace

ExpansionController::ExpansionController(engine::Lazy<IResourceManager> resourceManager,
                                         engine::Lazy<ISceneManager> sceneManager,
                                         IServerController& serverController, IUserController& userController,
                                         IConfigsController& configsController,
                                         ILogger<ExpansionController>& logger, engine::Catalogue& catalogue,
                                         engine::Platform& platform, const Settings& settings)
    : _resourceManager(resourceManager),
      _sceneManager(sceneManager),
      _serverController(serverController),
      _userController(userController),
      _configsController(configsController),
      _logger(logger),
      _catalogue(catalogue),
      _platform(platform),
      _settings(settings) {}

std::string ExpansionController::ExpansionsPath() const {
    return engine::JoinUrl(
        _settings.ContentHost,
        fmt::format("{}/{}", VersionOrigin::IsReleaseVersion() ? MainPath : TestPath, GetPlatform()));
}

std::string ExpansionController::UrlOf(const std::string& packName) const {
    return engine::JoinUrl(ExpansionsPath(), "/" + _catalogue.ArchiveName(packName));
}

engine::Task<> ExpansionController::Initialize() {
    _expansionsLoaders.clear();
    _expansionsLoaders.push_back(std::make_unique<LevelsExpansionsController>(
        *this, _sceneManager, _serverController, _userController, _configsController, _resourceManager));

    for (const ResourceGroup group : engine::EnumValues<ResourceGroup>()) {
        const std::string name = engine::EnumName(group);
        // A group that the catalogue lacks gets neither a status nor a local entry, so FindPack
        // returns null for it and DownloadsPacks passes over it.
        if (!_catalogue.HasGroup(name)) {
            continue;
        }
        _existingPacks.insert(name);
        if (_catalogue.IsRemote(name)) {
            _packsStatus.emplace(group, ScanRemotePack(group));
        } else {
            _localPacks.insert(group);
        }
    }
    // Nothing is awaited; the co_return is what makes this body a coroutine.
    co_return;
}

ExpansionController::Pack ExpansionController::ScanRemotePack(ResourceGroup group) {
    const std::string name = engine::EnumName(group);
    if (std::ranges::count(GroupsRequiredToBeLocal, group) > 0) {
        _logger.Log(
            fmt::format("Local resource group {} contains remote dependecies: {}", name, UrlOf(name)));
    }
    const Pack pack = std::make_shared<RemotePackStatus>();
    pack->CurrentPack = group;
    if (const std::uint64_t bytes = _catalogue.DownloadSize(name); bytes > 0) {
        pack->TotalSize = static_cast<float>(bytes) / BytesPerMegabyte;
        _logger.Log("Expansions " + name + " not loaded dependencies: \n" + UrlOf(name));
    } else {
        // A download size of 0 means that there is nothing left to fetch. The two equal sizes put
        // the pack into the state that Complete leaves behind, with the cached size matching the
        // total.
        pack->TotalSize = 1;
        pack->CachedSize = 1;
        _logger.Log("Expansion " + name + " is in cache");
    }
    return pack;
}

ExpansionController::Pack ExpansionController::FindPack(ResourceGroup group) const {
    const auto found = _packsStatus.find(group);
    return found == _packsStatus.end() ? nullptr : found->second;
}

bool ExpansionController::IsPackDownloaded(ResourceGroup expansion) const {
    const Pack pack = FindPack(expansion);
    // The status decides for a remote pack; only a group without one is looked up among the local
    // packs.
    return pack ? pack->IsPackLoaded() : IsPackLocal(expansion);
}

bool ExpansionController::IsPacksDownloaded(const Groups& expansionsList) const {
    return std::ranges::all_of(expansionsList,
                               [this](ResourceGroup group) { return IsPackDownloaded(group); });
}

std::vector<IExpansionsLoader*> ExpansionController::GetAllExpansionLoaders() const {
    std::vector<IExpansionsLoader*> loaders;
    for (const auto& loader : _expansionsLoaders) {
        loaders.push_back(loader.get());
    }
    return loaders;
}

float ExpansionController::GetPacksSize() const {
    float megabytes = 0;
    // With the error code a cache folder that cannot be opened gives an end iterator, so the
    // result is 0 instead of an exception.
    std::error_code missing;
    for (const fs::directory_entry& entry :
         fs::recursive_directory_iterator(_catalogue.CacheFolder(), missing)) {
        if (entry.is_regular_file()) {
            megabytes += static_cast<float>(entry.file_size()) / BytesPerMegabyte;
        }
    }
    return megabytes;
}

// Counts the full size of each pack that is not loaded, even if part of it has arrived: of packs
// of 12 and 30 megabytes with the second loaded, 12 remain. Local and unknown groups add nothing.
float ExpansionController::GetPacksSizeToLoad(const Groups& packs) const {
    float megabytes = 0;
    for (const ResourceGroup group : packs) {
        if (const Pack pack = FindPack(group); pack && !pack->IsPackLoaded()) {
            megabytes += pack->TotalSize;
        }
    }
    return megabytes;
}

bool ExpansionController::EnoughMemory(float requiredMemory) const {
    // Strictly less: a need that equals the free space is refused.
    return requiredMemory < static_cast<float>(AndroidMemoryChecker::GetFreeDiskSpace(_platform.Java()));
}

std::shared_ptr<RemotePacksStatus> ExpansionController::GetAllDownloadInProgress() {
    std::vector<Pack> packs;
    for (const auto& [group, pack] : _packsStatus) {
        // LoadStarted is set before a run waits for its turn, so packs that are still queued are
        // included.
        if (pack->LoadStarted && !pack->IsPackLoaded()) {
            packs.push_back(pack);
        }
    }
    return Watch(packs);
}

std::shared_ptr<RemotePacksStatus> ExpansionController::DownloadsPacks(const Groups& expansionsList) {
    std::string text = "try to downloads packs ";
    std::vector<Pack> packs;
    for (const ResourceGroup group : expansionsList) {
        const Pack pack = FindPack(group);
        if (!pack || pack->IsPackLoaded()) {
            continue;
        }
        // A second run would take the first one's handle from it.
        if (pack->DownloadTask.IsDone()) {
            pack->DownloadTask = DownloadPack(pack);
            text += engine::EnumName(group) + " ";
        }
        // A pack whose run was already going is watched too, and one named twice in the list is
        // watched once.
        ListExtensions::AddIfNotContains(packs, pack);
    }
    if (packs.empty()) {
        // Made without Watch, so it has no waiting task, and WaitForPacks raises no
        // PacksLoadCompleted for it.
        return std::make_shared<RemotePacksStatus>(packs);
    }
    _logger.Log(text);
    return Watch(packs);
}

std::shared_ptr<RemotePacksStatus> ExpansionController::Watch(const std::vector<Pack>& packs) {
    const auto status = std::make_shared<RemotePacksStatus>(packs);
    status->Task = WaitForPacks(packs, status);
    return status;
}

// Holds the status, so that its events are raised even if the caller lets go of it.
engine::Task<> ExpansionController::WaitForPacks(std::vector<Pack> packs,
                                                 std::shared_ptr<RemotePacksStatus> status) {
    std::vector<engine::Task<>> runs;
    for (const Pack& pack : packs) {
        runs.push_back(pack->DownloadTask);
    }
    co_await engine::WhenAll(runs);
    // If all runs are already done, the wait above may end at once; the extra frame gives the
    // caller time to receive the status and subscribe before the event is raised.
    co_await engine::NextFrame();
    status->PacksLoadCompleted.Raise();
}

// Holds the pack by shared pointer, so the status outlives the waits. Failed attempts are repeated
// without limit; the run ends only when the pack is loaded.
engine::Task<> ExpansionController::DownloadPack(Pack pack) {
    const auto isInProgress = [](const auto& entry) { return entry.second->InProgress; };
    while (!pack->IsPackLoaded()) {
        _logger.Log(fmt::format("DownloadPack {}", pack->CurrentPack));
        pack->LoadStarted = true;
        // Looks at all packs, which limits the controller to one transfer at a time. The others
        // look again every 0.1 seconds, so which of them goes next is not fixed by the order of
        // the list.
        while (std::ranges::any_of(_packsStatus, isInProgress)) {
            co_await engine::Delay(0.1f);
        }
        co_await Attempt(pack);
        // Attempt returns nothing and may not even have started a transfer, so the handle alone
        // tells the outcome.
        if (pack->OperationHandle.Succeeded()) {
            Complete(*pack);
        } else {
            co_await RecoverFromFailure(pack);
        }
    }
}

engine::Task<> ExpansionController::Attempt(Pack pack) {
    const std::string name = engine::EnumName(pack->CurrentPack);
    engine::LoadHandle& handle = pack->OperationHandle;
    _logger.Log(
        fmt::format("packStatus.OperationHandle.IsValid() + {} packStatus.OperationHandle.IsDone = {}",
                    BoolText(handle.IsValid()), BoolText(handle.IsDone())));
    _logger.Log(fmt::format("Start loading pack {} internetActive = {}", name, BoolText(CanDownload())));
    // Leaves before the flag is raised, so a pack that cannot start does not block the queue;
    // RecoverFromFailure then waits for the connection.
    if (!CanDownload()) {
        co_return;
    }
    // The archive may be no larger than the catalogue says, and the transfer is bounded by how
    // long it stalls, not by its total time.
    const engine::HttpRequest request{.Url = UrlOf(name),
                                      .CaFile = _settings.CaFile,
                                      .Timeout = {},
                                      .StallTimeout = StallLimit,
                                      .MaxBytes = _catalogue.DownloadSize(name)};
    // The callback keeps its own copy of the request, because it may run after this scope has
    // moved on.
    handle =
        _catalogue.Download(name, [request](const std::string&, engine::Catalogue::ByteCounter received) {
            return FetchArchive(request, std::move(received));
        });
    // Raised with no wait since the transfer was started; a wait in between would let another run
    // find nobody busy and start a second transfer.
    pack->InProgress = true;
    // Never within the call that started the run: its status has yet to subscribe.
    do {
        co_await engine::NextFrame();
    } while (!handle.IsDone());
    if (const auto error = handle.Error()) {
        _logger.LogFatal(*error);
        // The flag is still up during this second, so a failure holds back the whole queue and not
        // just this pack.
        co_await engine::Delay(1);
    }
    pack->InProgress = false;
}

void ExpansionController::Complete(RemotePackStatus& pack) {
    _logger.Log(fmt::format("Complete loading pack {}", pack.CurrentPack));
    // The size is settled before the events, so that handlers asking about the pack see it
    // complete. It also ends the loop in DownloadPack. Listeners of this one pack hear of it
    // before those of the whole controller.
    pack.CachedSize = pack.TotalSize;
    pack.OperationHandle.Release();
    pack.Loaded.Raise(pack.CurrentPack);
    LoadedCallback.Raise(pack.CurrentPack);
}

engine::Task<> ExpansionController::RecoverFromFailure(Pack pack) {
    // Having no host is a choice, not an error.
    if (!_settings.ContentHost.empty()) {
        _logger.LogError(fmt::format("Resource name: {}, message: Fail load", pack->CurrentPack));
    }
    // Checks once a second until there is both a connection and a content host. InProgress is down
    // by now, so other packs can use the queue meanwhile.
    while (!CanDownload()) {
        co_await engine::Delay(1);
    }
    co_await engine::NextFrame();
    if (const auto error = pack->OperationHandle.Error()) {
        _logger.LogError(*error);
    }
    // Comes after the error has been read from the handle, and clears it for the next attempt.
    pack->OperationHandle.Release();
}

bool ExpansionController::CanDownload() const {
    return _serverController.CheckInternet() && !_settings.ContentHost.empty();
}

engine::Task<> ExpansionController::DeletePacksCache(std::optional<Groups> expansionsList) {
    if (!expansionsList) {
        _logger.LogWarn("Expansions list is null");
        co_return;
    }
    // Local and unknown groups are dropped here, which is why the loop below can use the result of
    // FindPack without a null check.
    std::erase_if(*expansionsList, [this](ResourceGroup group) { return !FindPack(group); });
    if (expansionsList->empty()) {
        _logger.LogWarn("Empty expansions list");
        co_return;
    }
    std::vector<std::pair<ResourceGroup, engine::Task<bool>>> clearings;
    for (const ResourceGroup group : *expansionsList) {
        // The group's loaded assets are released before its cached files are cleared.
        _resourceManager->ReleaseGroupImmediate(group);
        if (const Pack pack = FindPack(group);
            pack->OperationHandle.IsValid() || pack->DownloadedSize() > 0) {
            pack->OperationHandle.Release();
            pack->CachedSize = 0;
            // The clearings are all started first and awaited afterwards, so one that fails costs
            // only a warning and does not keep the others from starting.
            clearings.emplace_back(group, _catalogue.ClearCache(engine::EnumName(group)));
        }
    }
    for (const auto& [group, clearing] : clearings) {
        if (co_await clearing) {
            _logger.Log(fmt::format("{} cache cleared", group));
        } else {
            _logger.LogWarn(fmt::format("{} cache not cleared ", group));
        }
    }
}

}  // namespace moraine
