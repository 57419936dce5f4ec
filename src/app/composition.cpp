/*
 * Registers the game's services with the container and creates the debugging nodes. InstallGame
 * reads the settings, sets the version and log filter, then runs the bind functions one after
 * another. Binding describes a service, and the container makes it later. As lists the interfaces
 * and roles it serves, NonLazy has it made at the start, and BindFactory names a function that
 * makes it. Because binding order is role order, moving a line or a call can change who starts or
 * is disposed first.
 */
#include "app/composition.hpp"

#include "analytics/analytics_installer.hpp"
#include "app/controllers_initializer.hpp"
#include "app/core_application.hpp"
#include "app/game_initializer.hpp"
#include "app/game_starter.hpp"
#include "engine/assets/catalogue.hpp"
#include "engine/core/signal_bus.hpp"
#include "foundation/components/screenshot.hpp"
#include "foundation/config/ab_test_controller.hpp"
#include "foundation/config/moraine_configs_controller.hpp"
#include "foundation/factories/scene_object_factory.hpp"
#include "foundation/settings.hpp"
#include "foundation/user/moraine_user_controller.hpp"
#include "foundation/utils/coroutine_helper.hpp"
#include "foundation/utils/version_origin.hpp"
#include "game/battle/model/moraine_level_data.hpp"
#include "game/board/cells/cell_properties_controller.hpp"
#include "game/board/dice_controller.hpp"
#include "game/board/game_play_controller.hpp"
#include "game/board/level/models_controller.hpp"
#include "game/board/level/start_level_controller.hpp"
#include "game/progression/bank_controller.hpp"
#include "game/progression/location_controller.hpp"
#include "game/progression/open_icons_controller.hpp"
#include "game/progression/popup_controller.hpp"
#include "game/progression/reload_controller.hpp"
#include "game/progression/reward_controller.hpp"
#include "game/progression/stats_controller.hpp"
#include "game/progression/survey_controller.hpp"
#include "game/progression/unsaved_notice.hpp"
#include "game/progression/upgrades_controller.hpp"
#include "online/expansions/expansion_controller.hpp"
#include "online/locale/locale_controller.hpp"
#include "online/requests/locale_request_controller.hpp"
#include "online/requests/request_controller.hpp"
#include "online/server/server_controller.hpp"
#include "online/soft_update/soft_update_controller.hpp"
#include "presentation/input/input_controller.hpp"
#include "presentation/loading/loader_controller.hpp"
#include "presentation/loading/loader_factory.hpp"
#include "presentation/resources/resource_manager.hpp"
#include "presentation/scenes/camera_manager.hpp"
#include "presentation/scenes/root_scene.hpp"
#include "presentation/scenes/scene_factory.hpp"
#include "presentation/scenes/scene_manager.hpp"
#include "presentation/scenes/sound_controller.hpp"
#include "presentation/sound/sound_manager.hpp"
#include "presentation/views/view_config.hpp"
#include "presentation/views/view_factories.hpp"
#include "presentation/views/view_manager.hpp"
#include "screens/cheat/cheat_installer.hpp"
#include "tutorial/tutorial_controller.hpp"
#include "tutorial/tutorial_gui_helper.hpp"

namespace moraine {

// The order of the bindings is the order of every role's list: who is initialised, ticked, told of the
// configuration and disposed first. A service with a role is made at the start; any other on first need.
namespace {

using engine::Container;
using engine::IDisposable;
using engine::IInitializable;
using engine::ITickable;

void BindFoundation(Container& container) {
    container.Bind<engine::SignalBus>();
    container.Bind<SceneObjectFactory>();
    container.Bind<ServerController>().As<IServerController>();
    container.Bind<SoftUpdateController>().As<ISoftUpdateController>();
    container.Bind<ResourceManager>().As<IResourceManager>();
    container.Bind<ExpansionController>().As<IExpansionController>();
    container.Bind<MoraineConfigsController>().As<IConfigsController>();
    container.Bind<RequestController>();
    container.Bind<LocaleRequestController>();
    container.Bind<LocaleController>();
    // It has no role here, so without NonLazy it would be made on first need, and its place in the
    // order of the user load would depend on who asked first.
    container.Bind<ABTestController>().NonLazy();
    // Comes ahead of MoraineUserController and TutorialController, so among the services bound in
    // this file it is the first to be disposed.
    container.Bind<SoundManager>().As<IInitializable, IDisposable>();
    container.Bind<SoundController>();
}

void BindGameControllers(Container& container) {
    container.Bind<MoraineLevelData>().As<ILevelData>();
    // One object serves all these types, so whoever asks for UserController or IUserController
    // shares the same player state.
    container.Bind<MoraineUserController>()
        .As<UserController, IUserController, IInitializable, IOnSystemModelLoaded, IDisposable>();
    // Bound without a role, like the next two: their position sets no place in any list.
    container.Bind<RewardController>();
    container.Bind<BankController>();
    container.Bind<StartLevelController>();
    // Made at the start, as the A/B tests are, so that the user load tells the A/B tests, the location, the
    // server (made for the tutorial) and the sound manager, in this order.
    container.Bind<LocationController>().As<IOnSystemModelLoaded, IOnUserInitialize>().NonLazy();
    container.Bind<OpenIconsController>().As<IOnSystemModelLoaded, ITutorialCustomConditionChecker>();
    container.Bind<UpgradesController>();
    container.Bind<StatsController>();
    container.Bind<PopupController>();
    container.Bind<ModelsController>();
    container.Bind<DiceController>();
    container.Bind<CellPropertiesController>().As<ICellPropertiesController>();
    container.Bind<GamePlayController>();
    container.Bind<TutorialGUIHelper>();
    // Last of this file's bindings in the lists for the loaded configuration and for disposal, so
    // the user, location and icon controllers hear of the configuration before the tutorial does.
    container.Bind<TutorialController>().As<IOnSystemModelLoaded, IDisposable>().NonLazy();
}

void BindVisual(Container& container) {
    container.Bind<LoaderController>();
    container.Bind<CameraManager>();
    container.Bind<SceneManager>().As<ISceneManager>();
    // The one service in this file that is bound to be ticked.
    container.Bind<ViewManager>().As<IViewManager, ITickable>();
    container.Bind<InputController>().As<IInputController>();
    container.Bind<LoaderFactory>();
    container.Bind<WindowFactory>();
    container.Bind<PanelFactory>();
    container.Bind<SceneFactory>();
    container.Bind<ViewConfig>().As<IViewConfig>();
}

// Its node owns it.
std::shared_ptr<CoreApplication> CreateCoreApplication(Container& container) {
    auto& application = engine::Node::Create("CoreApplication").AddComponent<CoreApplication>();
    // AddComponent makes the component without arguments, so its services are passed in afterwards
    // through Construct, with the container supplying them.
    container.Call(application, &CoreApplication::Construct);
    // The container needs a shared_ptr, but the deleter does nothing. A deleting one would destroy
    // a component that its node still owns.
    return {&application, [](CoreApplication*) {}};
}

// `GameInitializer` must stay the last service to initialise.
void BindStartUp(Container& container) {
    // It walks the list of IOnSystemModelLoaded in binding order. Of the services bound in this
    // file, the user controller comes first, then location, open icons and tutorial.
    container.Bind<ControllersInitializer>();
    container.Bind<GameStarter>().As<IGameStarter>();
    // The bindings below may follow it because none of them takes the IInitializable role. One
    // that does belongs above this line.
    container.Bind<GameInitializer>().As<IInitializable>();
    container.BindFactory<CoreApplication>(&CreateCoreApplication).NonLazy();
    container.BindFactory<CoroutineHelper>(&CoroutineHelper::Create);
    // This and the next three have no role, so without NonLazy they would not be made until some
    // other service asked for them.
    container.Bind<SurveyController>().NonLazy();
    container.Bind<ReloadController>().NonLazy();
    container.Bind<UnsavedNotice>().NonLazy();
    container.Bind<CheatInstaller>().NonLazy();
}

// Unlike the bind functions, this acts at once: the nodes exist before InstallGame returns. The
// screenshot node is made in every version, the log viewer only in a development one.
void CreateDebugTools() {
    engine::Node::Create("Screenshot").AddComponent<Screenshot>();
    if (VersionOrigin::IsDevVersion()) {
        engine::Prefab(engine::Require<engine::TemplateAsset>("LogViewer")).Instantiate(nullptr);
    }
}

}  // namespace

void InstallGame(Container& container) {
    // Fetched first, since both the version and the log filter depend on it.
    const Settings& settings = container.Get<Settings>();
    // Has to come before CreateDebugTools, which asks VersionOrigin whether this is a development
    // version.
    VersionOrigin::SetStringVersion(settings.Version);
    if (!settings.LogEnabled) {
        // Switching the log off still leaves errors, the lowest level that
        // StatisticErrorsController turns into events.
        engine::Log::SetFilter(engine::LogLevel::Error);
    }

    InstallRootScene(container);
    BindFoundation(container);
    // Placed between the foundation and the game controllers, so a statistics service with a role
    // comes after SoundManager and before MoraineUserController in the lists they share.
    BindStatistics(container);
    BindGameControllers(container);
    BindVisual(container);
    BindExternal(container);
    // Stays behind the other bind calls, so that GameInitializer ends the list of services to
    // initialise.
    BindStartUp(container);
    CreateDebugTools();
}

}  // namespace moraine
