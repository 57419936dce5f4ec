/*
 * Runs the board scene from loading to teardown. `Construct` stores the collaborators and puts a
 * new level data object into the user state, which the scene, the battle systems and the game play
 * controller then share. `Show` loads the prefabs, builds the battle, hands over to the game play
 * controller and starts the clock, in an order where later steps use what earlier ones made. From
 * then on `Update` drives the battle systems until the level is paused, won or lost, and `Hide`
 * and `OnDestroy` take everything down.
 */
#include "game/board/moraine_core_scene_controller.hpp"

#include <fmt/format.h>

#include "analytics/statistic_actions_controller.hpp"
#include "analytics/statistic_data_access.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/data/number_text.hpp"
#include "engine/scene/register.hpp"
#include "foundation/config/moraine_configs_controller.hpp"
#include "foundation/factories/scene_object_factory.hpp"
#include "foundation/user/moraine_user_controller.hpp"
#include "game/battle/battle_stage.hpp"
#include "game/battle/characters/base_enemy.hpp"
#include "game/battle/characters/core_character.hpp"
#include "game/battle/model/moraine_level_data.hpp"
#include "game/battle/systems/level/core_base_event.hpp"
#include "game/board/cards/cards_controller.hpp"
#include "game/board/game_play_controller.hpp"
#include "game/board/views/background_parallax.hpp"
#include "game/board/views/field_view_controller.hpp"
#include "game/progression/location_controller.hpp"
#include "game/progression/stats_controller.hpp"
#include "presentation/loading/loader_controller.hpp"
#include "presentation/resources/i_resource_manager.hpp"
#include "presentation/scenes/camera_manager.hpp"
#include "presentation/scenes/sound_controller.hpp"

namespace moraine {

namespace {

// Turns a request that comes before `BuildBattle` into an exception that names the missing part,
// instead of a null dereference.
template <class T>
T& Built(const std::unique_ptr<T>& part) {
    if (!part) {
        throw std::logic_error(fmt::format("The level has no {} yet", engine::TypeName<T>()));
    }
    return *part;
}

}  // namespace

ENGINE_REGISTER(MoraineCoreSceneController, _battleStage, _pauseObject, _backgroundTransform, _fieldRefPoint);

MoraineCoreSceneController::MoraineCoreSceneController() = default;
// Destroying a `unique_ptr` needs the complete type that it owns, such as `CardsController`, whose
// header is included above.
MoraineCoreSceneController::~MoraineCoreSceneController() = default;

void MoraineCoreSceneController::Construct(
    CameraManager& cameraManager, LoaderController& loaderController, SoundManager& soundManager,
    IResourceManager& resourceManager, SoundController& soundController,
    MoraineUserController& userController, LocationController& locationController,
    MoraineConfigsController& configsController, moraine::GamePlayController& gamePlayController,
    StatsController& statsController, SceneObjectFactory& sceneObjectFactory,
    StatisticActionsController& actionsController) {
    _cameraManager = &cameraManager;
    _loaderController = &loaderController;
    _soundManager = &soundManager;
    _resourceManager = &resourceManager;
    _soundController = &soundController;
    _locationController = &locationController;
    _gamePlayController = &gamePlayController;
    _statsController = &statsController;
    _sceneObjectFactory = &sceneObjectFactory;
    _actionsController = &actionsController;
    _systemModel = configsController.GetModel();
    _state = userController.GetState();

    // A new object for each scene, so that the run's state and clock start afresh; just the config
    // and the files come from the loaded level. When nothing was loaded the config keeps its
    // defaults, and `LoadResources` refuses an empty `FieldName`.
    _moraineLevelData = std::make_shared<moraine::MoraineLevelData>();
    if (const auto loaded = _state->MoraineLevelData()) {
        _moraineLevelData->LevelConfig = loaded->LevelConfig;
        _moraineLevelData->Files = loaded->Files;
    }
    // From here on the user state and the scene hold the same object, so a change made through one
    // is seen through the other.
    _state->LevelData = _moraineLevelData;
}

engine::Task<> MoraineCoreSceneController::Show() {
    moraine::MoraineLevelData& level = *_moraineLevelData;
    _cameraManager->SwitchCamera(_cameraManager->WorldCameraSettings);
    // Marks this run: both start events carry the guid, which ties them together.
    level.LevelConfig.LevelGuid = engine::NewGuid();
    level.LevelConfig.StartTime = StatisticDataAccess::GetLocalTimeUtc();
    level.CoreModel = _systemModel->CoreModel;

    // Has to finish first. `BuildBattle` passes on the enemies, the event object and the
    // background that are set here, and the field view that the next steps use is created here.
    co_await LoadResources();
    BuildBattle();
    co_await _fieldViewController->LoadFieldPrefabsAsync(level);
    co_await _gamePlayController->ConstructAsync(this, _fieldViewController, _moraineLevelData, *_state,
                                                 *_locationController);

    // Before the panels appear, since the speed button applies the player's saved speed.
    level.TimeConfig.SetTimeMultiplier(1);
    co_await _loaderController->EndLoad(Scene::Core);
    _soundController->PlaySceneMusic(*_soundManager);

    // Until this is set `Update` does nothing, so the systems that `BuildBattle` started get no
    // updates while the loading screen is up.
    _isStart = true;
    // Started after the loading has ended, so that loading does not count as playing time.
    level.TimeConfig.Stopwatch.Start();
    SendStartStatistics();
}

engine::Task<> MoraineCoreSceneController::LoadResources() {
    const LocationModel* location = _locationController->CurrentLocationModel();
    const LevelConfig& config = _moraineLevelData->LevelConfig;
    if (!location || config.FieldName.empty()) {
        throw std::runtime_error("No level has been loaded for the current location");
    }
    // The location's group supplies the background, its five enemies and the event, the level's
    // own group the board. Both have to be loaded before the prefabs are taken by name.
    const ResourceGroup group = location->ResourceGroup;
    co_await _resourceManager->LoadGroup(group, ResourceSource::Location).LoadingTask();
    co_await _resourceManager->LoadGroup(config.ResourceGroup, ResourceSource::Location).LoadingTask();

    _background = _resourceManager->InstantiatePrefabByName<BackgroundParallax>(
        location->BackgroundKey, group, &*_backgroundTransform);
    const auto field =
        _resourceManager->GetPrefabByName<FieldViewController>(config.FieldName, config.ResourceGroup);
    // Each location has a boss of its own beside its four enemies.
    for (const EnemyType type :
         {EnemyType::Warrior, EnemyType::Mage, EnemyType::Rouge, EnemyType::Archer, EnemyType::Boss}) {
        LoadEnemy(type, group);
    }
    // The group of these two is fixed, whatever the location.
    for (const EnemyType type : {EnemyType::MoraineEnemy, EnemyType::Mimic}) {
        LoadEnemy(type, ResourceGroup::core_enemies);
    }
    _eventObject = _resourceManager->GetPrefabByName<CoreBaseEvent>("Event", group);
    _fieldViewController = _sceneObjectFactory->Create(field, &*_fieldRefPoint);
}

// The enumerator's name is the prefab's name: `EnemyType::Mage` loads "Mage", so renaming an
// enumerator breaks its lookup. A failure is logged and leaves the type out of the dictionary, and
// the enemies after it are still loaded.
void MoraineCoreSceneController::LoadEnemy(EnemyType type, ResourceGroup resourceGroup) {
    const std::string name = engine::EnumName(type);
    try {
        _enemiesDictionary.Set(type, _resourceManager->GetPrefabByName<BaseEnemy>(name, resourceGroup));
    } catch (const std::exception&) {
        engine::Log::Error("Cant load: " + name);
    }
}

void MoraineCoreSceneController::BuildBattle() {
    moraine::MoraineLevelData& level = *_moraineLevelData;
    // The cards and the pools are made first, because the hero and the systems are given `*this`,
    // whose accessors throw while a part is not built.
    _cardsController = std::make_unique<moraine::CardsController>(level, *_systemModel, *_gamePlayController,
                                                                  *_locationController);
    _poolManager = _battleStage->CreatePools();

    // A copy, so that the stats and the flags set below do not change the user's own record.
    CharacterData heroData = _state->CharacterData;
    heroData.BaseStatsData = _statsController->GetAllStats();
    heroData.ResetTurnFlags();
    _battleStage->SpawnHero(heroData, level, *this);
    level.LevelState.SceneTransform = GetNode();

    _systems = _battleStage->CreateSystems(
        {level, *this, *_poolManager, *_state, _enemiesDictionary, _eventObject, _background});
    // Started in a second pass, when `_systems` is complete, and not while the list is being made.
    for (const auto& system : _systems) {
        system->Start();
    }
}

// Comes last in `Show` because it reads the hero, the points of the field and the current cell,
// which the earlier steps provide.
void MoraineCoreSceneController::SendStartStatistics() const {
    const moraine::MoraineLevelData& level = *_moraineLevelData;
    const CharacterData& hero = level.LevelState.Character->CharacterData();
    const auto& points = _fieldViewController->CellPoints;
    const int locationIndex = _state->GameData.CurrentLocationIndex;
    // Tells where the run starts and with which stats. `int2` is the seconds within the minute, so
    // 75 elapsed seconds give 15.
    _actionsController->SendActionsEvent({
        .name1 = "board",
        .actionType = "start",
        .uuid1 = level.LevelConfig.LevelGuid,
        .int1 = locationIndex,
        .int2 = static_cast<int>(level.TimeConfig.Stopwatch.ElapsedSeconds()) % 60,
        .int5 = _gamePlayController->Round.Value(),
        .int6 = points.At(_gamePlayController->CurrentCellID())->Index(),
        .int7 = level.LevelState.CurrentLevel,
        .str1 = "Start",
        .str2 = "Start",
        .str3 = engine::FloatText(hero.CurrentAttack()),
        .str4 = engine::FloatText(hero.CurrentProtection()),
        .str5 = engine::FloatText(hero.CurrentHealth()),
        .str6 = engine::FloatText(hero.CurrentMaxHealth()),
    });
    // Tells the size of the level: the number of locations, the rounds and the points of the
    // board.
    _actionsController->SendActionsEvent({
        .name1 = "board",
        .actionType = "config",
        .uuid1 = level.LevelConfig.LevelGuid,
        .int1 = locationIndex,
        .int2 = static_cast<int>(_systemModel->LocationsModel.Locations.size()),
        .int3 = level.LevelConfig.Rounds,
        .int4 = static_cast<int>(points.size()),
    });
}

void MoraineCoreSceneController::Update() {
    const LevelState& state = _moraineLevelData->LevelState;
    // Checked once before the loop, so when a system wins or loses the level, the systems after it
    // still finish this frame.
    if (!_isStart || state.Lose || _isPause || state.Win) {
        return;
    }
    // The systems run in the order in which `CreateSystems` returned them. An update must not lead
    // to a change of `_systems`, which would invalidate the loop.
    for (const auto& system : _systems) {
        system->OnUpdate();
    }
}

// Does not check for a change, so pausing twice calls `Pause` twice on each system. The pause
// object shows just for a pause with `showScreen`; resuming hides it whatever `showScreen` says.
void MoraineCoreSceneController::SetPause(bool value, bool showScreen) {
    _isPause = value;
    for (const auto& system : _systems) {
        value ? system->Pause() : system->UnPause();
    }
    _pauseObject->SetActive(value && showScreen);
}

// No coroutine, so the whole teardown is done when the call returns. Updates are switched off and
// the scope is cancelled before the systems are disposed, and the node goes last.
engine::Task<> MoraineCoreSceneController::Hide() {
    _isStart = false;
    Cancel();
    DisposeSystems();
    _gamePlayController->Terminate();
    GetNode().Destroy();
    return {};
}

void MoraineCoreSceneController::OnDestroy() {
    Cancel();
    _gamePlayController->Dispose();
    // `Hide` leaves `_systems` filled, so after it the systems are disposed a second time here,
    // and their `Dispose` has to bear that.
    DisposeSystems();
    // The systems were given a reference to the pools, so they are destroyed before them.
    _systems.clear();
    _poolManager.reset();
    _moraineLevelData->TimeConfig.Stopwatch.Stop();
}

void MoraineCoreSceneController::DisposeSystems() {
    for (const auto& system : _systems) {
        system->Dispose();
    }
}

CardsController& MoraineCoreSceneController::CardsController() const {
    return Built(_cardsController);
}

// Throws before `BuildBattle` and again after `OnDestroy`, which resets the pools. The cards
// controller is kept until this object itself is destroyed.
PoolManager& MoraineCoreSceneController::PoolManager() const {
    return Built(_poolManager);
}

// The game play controller's own value, so that writing to it or listening to it acts on the round
// being played.
engine::Reactive<int>& MoraineCoreSceneController::Round() {
    return _gamePlayController->Round;
}

std::vector<CardModel> MoraineCoreSceneController::SelectMultipleCards(int count, int commonProbability,
                                                                       int epicProbability,
                                                                       int legendaryProbability) {
    return CardsController().SelectMultipleCards(count, commonProbability, epicProbability,
                                                 legendaryProbability);
}

// Answers for one element name, and just while there is a cell to stop on; otherwise it gives
// nothing.
std::optional<TutorialPosition> MoraineCoreSceneController::GetTutorialPos(std::string_view elementName) {
    const ICell* stopCell = _gamePlayController->StopMoveCell();
    if (elementName != TutorialStopCell || !stopCell) {
        return std::nullopt;
    }
    // The cells are diamonds that meet side to side along the loop, so that the step to the next one spans
    // half of each diagonal.
    const engine::Vec2 centre = stopCell->CellPoint().ViewRefPoint().WorldPosition();
    const ICell& next = *_gamePlayController->Cells().At(stopCell->NextPointId());
    const engine::Vec2 step = next.CellPoint().ViewRefPoint().WorldPosition() - centre;
    // `abs` makes the direction of the step irrelevant: a centre at (2, 1) with the next at (1,
    // 1.5) steps by (-1, 0.5), which gives half diagonals of 1 and 0.5.
    return TutorialPosition{.Position = centre, .Diamond = glm::abs(step)};
}

engine::Task<> MoraineCoreSceneController::CustomTutorialAction(std::string param) {
    if (param == "Pause" || param == "Resume") {
        // Pauses without the pause object. A parameter other than these two is ignored.
        SetPause(param == "Pause", false);
    }
    return {};
}

}  // namespace moraine
