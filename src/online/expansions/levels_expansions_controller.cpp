/*
 * Keeps the save's record of packs in step with what is on the device, and loads into memory the
 * packs that the configuration flags. Init records the local packs and saves; a pack that arrives
 * later goes through ExpansionLoaded, which records it and may load its group. AfterPacksPreloaded
 * loads the flagged packs already downloaded as one batch, and LoadToMemoryProgress reports on
 * that batch. The user data and the configuration must be there first, because the helpers that
 * fetch them throw std::logic_error otherwise.
 */
#include "online/expansions/levels_expansions_controller.hpp"

#include <algorithm>

#include "foundation/config/i_configs_controller.hpp"
#include "foundation/config/system_model.hpp"
#include "foundation/user/i_user_controller.hpp"
#include "foundation/user/user_data.hpp"
#include "presentation/resources/i_resource_manager.hpp"

namespace moraine {
namespace {

// Shared by the single load and the batch load, so both enter the queue with the same order.
constexpr int QueueOrder = 300;

// Looks the user up on each call, so no reference to an earlier user's data is kept. The result is
// mutable even through a const controller, and is valid only as long as that user object.
ExpansionsData& RecordOf(const IUserController& userController) {
    IUserData* user = userController.User();
    if (!user) {
        throw std::logic_error("The user has not loaded yet");
    }
    return user->ExpansionsData;
}

}  // namespace

LevelsExpansionsController::LevelsExpansionsController(IExpansionController& expansionController,
                                                       engine::Lazy<ISceneManager> sceneManager,
                                                       IServerController& serverController,
                                                       IUserController& userController,
                                                       IConfigsController& configsController,
                                                       engine::Lazy<IResourceManager> resourceManager)
    : BaseAutoLoader(expansionController, sceneManager, serverController, resourceManager),
      _userController(userController),
      _configsController(configsController) {}

void LevelsExpansionsController::Init(bool isEditor) {
    // Comes before BaseInit, so that whatever the base starts finds the local packs already
    // recorded.
    SetLocalPacks();
    BaseInit(isEditor);
}

void LevelsExpansionsController::SetLocalPacks() {
    // Walks the whole enum rather than the configured list, so a local pack is recorded even if
    // the configuration does not name it.
    for (const ResourceGroup group : engine::EnumValues<ResourceGroup>()) {
        if (ExpansionController.IsPackLocal(group)) {
            RecordOf(_userController).AddedExpansion(group);
        }
    }
    // One save after the loop covers all the groups; it is requested even when no pack is local.
    _userController.SaveUserData(true, true);
}

void LevelsExpansionsController::ExpansionLoaded(ResourceGroup resourceGroup) {
    // Recorded before the flag is checked, so a pack that stays out of memory still counts as
    // added.
    RecordOf(_userController).AddedExpansion(resourceGroup);
    if (PackNeedToBeLoadedToMemory(resourceGroup)) {
        ResourceManager->LoadGroup(resourceGroup, ResourceSource::Levels, "", false, QueueOrder);
    }
}

bool LevelsExpansionsController::PackNeedToBeLoadedToMemory(ResourceGroup expansion) const {
    // Both calls to ConfiguredPacks must return the same vector by reference, or the iterator
    // could not be compared with end(). An unlisted pack gives false, and for a repeated id the
    // first entry decides.
    const auto found = std::ranges::find(ConfiguredPacks(), expansion, &ExpansionModel::ExpansionId);
    return found != ConfiguredPacks().end() && found->AutoLoadToMemory;
}

std::vector<ResourceGroup> LevelsExpansionsController::GetPackToUpdate() const {
    std::vector<ResourceGroup> packs;
    for (const ExpansionModel& model : ConfiguredPacks()) {
        if (RecordOf(_userController).LoadedCheck(model.ExpansionId)) {
            packs.push_back(model.ExpansionId);
        }
    }
    return packs;
}

engine::Task<> LevelsExpansionsController::AfterPacksPreloaded() {
    std::vector<ResourceGroup> packs;
    for (const ExpansionModel& model : ConfiguredPacks()) {
        // A flagged pack that is not downloaded yet is left out here; ExpansionLoaded loads it
        // when it arrives.
        if (model.AutoLoadToMemory && ExpansionController.IsPackDownloaded(model.ExpansionId)) {
            packs.push_back(model.ExpansionId);
        }
    }
    // Stored in the member before the await, so that LoadToMemoryProgress can follow the batch
    // while it loads.
    _localResources = ResourceManager->LoadGroups(packs, ResourceSource::Levels, "", false, QueueOrder);
    co_await _localResources->LoadingTask();
}

float LevelsExpansionsController::LoadToMemoryProgress() const {
    return _localResources ? _localResources->Progress() : 0;
}

const std::vector<ExpansionModel>& LevelsExpansionsController::ConfiguredPacks() const {
    const ISystemModel* model = _configsController.SystemModel();
    if (!model) {
        throw std::logic_error("The configuration has not loaded yet");
    }
    return model->ExpansionsModel.Expansions;
}

}  // namespace moraine
