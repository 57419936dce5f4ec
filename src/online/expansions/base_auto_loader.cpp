/*
 * Starts the download of a subclass's packs whenever the player is at home with a connection.
 * BaseInit hooks up two events, the scene change and the change of connection, and each handler
 * checks the other condition before it asks the subclass for its packs. The subclass answers
 * through the overload that takes a list, which drops what is already there and routes finished
 * packs to ExpansionLoaded.
 */
#include "online/expansions/base_auto_loader.hpp"

#include "online/server/i_server_controller.hpp"
#include "presentation/scenes/i_scene_manager.hpp"

namespace moraine {

BaseAutoLoader::BaseAutoLoader(IExpansionController& expansionController,
                               engine::Lazy<ISceneManager> sceneManager, IServerController& serverController,
                               engine::Lazy<IResourceManager> resourceManager)
    : ResourceManager(resourceManager),
      ExpansionController(expansionController),
      _sceneManager(sceneManager),
      _serverController(serverController) {}

std::shared_ptr<RemotePacksStatus> BaseAutoLoader::DownloadRequiredPacks(
    std::vector<ResourceGroup> requiredPacks) {
    std::erase_if(requiredPacks,
                  [this](ResourceGroup group) { return ExpansionController.IsPackDownloaded(group); });
    if (requiredPacks.empty()) {
        return nullptr;
    }
    const auto status = ExpansionController.DownloadsPacks(requiredPacks);
    // Subscribing after the start is early enough, because ExpansionController finishes no pack
    // within the call that starts it.
    status->LoadCompleted.Subscribe(*this, &BaseAutoLoader::ExpansionLoaded);
    return status;
}

void BaseAutoLoader::BaseInit(bool isEditor) {
    // In the editor neither event starts a download; a direct call with a list still does.
    if (!isEditor) {
        _sceneManager->SceneShowing.Subscribe(*this, &BaseAutoLoader::Handler_WorldLoading);
        _serverController.InternetStateChanged.Subscribe(*this, &BaseAutoLoader::Handler_InternetChange);
    }
}

void BaseAutoLoader::Handler_WorldLoading(Scene scene) {
    if (ISceneManager::IsSceneIsMeta(scene) && _serverController.CheckInternet()) {
        DownloadRequiredPacks();
    }
}

void BaseAutoLoader::Handler_InternetChange(bool internetActive) {
    // Covers a connection that returns while the player is already at home, when no scene change
    // would trigger the download.
    if (internetActive && _sceneManager->CurrentSceneIsMeta()) {
        DownloadRequiredPacks();
    }
}

}  // namespace moraine
