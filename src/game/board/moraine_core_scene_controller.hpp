/*
 * Declares the component that holds a level together while it is played. Services are passed in
 * through Construct, the scene's nodes are held as references, and the level data, cards, pools
 * and battle systems live in smart pointers or by value. Battle code reaches the level through
 * IBattleHost and the tutorial through ITutorialSceneTarget. The accessors for controllers, level
 * data and systems hand out references to this state, so what they return must not be kept beyond
 * the scene.
 */
#pragma once

#include <memory>
#include <string>

#include "game/battle/i_battle_host.hpp"
#include "game/battle/systems/enemies/enemy_tables.hpp"
#include "presentation/resources/resource_group.hpp"
#include "presentation/views/base_viewer_controller.hpp"
#include "tutorial/tutorial_targets.hpp"

namespace moraine {

// Forward declarations are enough for the pointers, references and smart pointers below; code that
// calls into these types needs their own headers.
class BackgroundParallax;
class BattleStage;
class CameraManager;
class CardsController;
class CoreBaseEvent;
class FieldViewController;
class GamePlayController;
class IResourceManager;
class LoaderController;
class LocationController;
class MoraineConfigsController;
class MoraineLevelData;
class MoraineUserController;
class MoraineUserData;
class PoolManager;
class SceneObjectFactory;
class SoundController;
class SoundManager;
class StatisticActionsController;
class StatsController;

// The scene in which a level is played. It builds the run, owns it, and ticks the battle's systems.
class MoraineCoreSceneController : public BaseViewerController,
                                   public IBattleHost,
                                   public ITutorialSceneTarget {
    ENGINE_COMPONENT(BaseViewerController);

public:
    MoraineCoreSceneController();
    // Has to be defined where CardsController and PoolManager are complete types, because the
    // unique_ptr members delete them.
    ~MoraineCoreSceneController() override;

    void Construct(CameraManager& cameraManager, LoaderController& loaderController,
                   SoundManager& soundManager, IResourceManager& resourceManager,
                   SoundController& soundController, MoraineUserController& userController,
                   LocationController& locationController, MoraineConfigsController& configsController,
                   moraine::GamePlayController& gamePlayController, StatsController& statsController,
                   SceneObjectFactory& sceneObjectFactory, StatisticActionsController& actionsController);

    engine::Task<> Show() override;
    engine::Task<> Hide() override;

    // Leaves the game speed alone.
    void SetPause(bool value, bool showScreen);
    bool IsPause() const { return _isPause; }

    // Within the class this name hides the type, which is why the declarations spell the type with
    // moraine::. The pointer is followed unchecked, so it must have been set by then.
    moraine::GamePlayController& GamePlayController() const { return *_gamePlayController; }
    moraine::MoraineLevelData& MoraineLevelData() const { return *_moraineLevelData; }
    // These two throw until the level's resources have loaded.
    moraine::CardsController& CardsController() const;
    moraine::PoolManager& PoolManager() const;

    const MoraineSystemModel& SystemModel() const override { return *_systemModel; }
    engine::Reactive<int>& Round() override;
    std::vector<CardModel> SelectMultipleCards(int count, int commonProbability, int epicProbability,
                                               int legendaryProbability) override;
    // Refers to the live list, so later changes to it show through.
    const SystemList& Systems() const override { return _systems; }

    std::optional<TutorialPosition> GetTutorialPos(std::string_view elementName) override;
    engine::Task<> CustomTutorialAction(std::string param);

    float CachedTimeMultiplier = 0;  // the game speed to go back to after a pause

protected:
    void OnDestroy() override;

private:
    void Update() override;
    engine::Task<> LoadResources();
    void LoadEnemy(EnemyType type, ResourceGroup resourceGroup);
    void BuildBattle();
    void DisposeSystems();
    void SendStartStatistics() const;

    engine::Ref<BattleStage> _battleStage;
    engine::Ref<engine::Node> _pauseObject;
    engine::Ref<engine::Node> _backgroundTransform;
    engine::Ref<engine::Node> _fieldRefPoint;

    // These plain pointers own nothing: what they point to must outlive the scene.
    CameraManager* _cameraManager = nullptr;
    LoaderController* _loaderController = nullptr;
    SoundManager* _soundManager = nullptr;
    IResourceManager* _resourceManager = nullptr;
    SoundController* _soundController = nullptr;
    LocationController* _locationController = nullptr;
    moraine::GamePlayController* _gamePlayController = nullptr;
    StatsController* _statsController = nullptr;
    SceneObjectFactory* _sceneObjectFactory = nullptr;
    StatisticActionsController* _actionsController = nullptr;
    const MoraineSystemModel* _systemModel = nullptr;
    MoraineUserData* _state = nullptr;

    // Shared, so whoever holds another copy of this pointer keeps the level data alive after the
    // scene is gone.
    std::shared_ptr<moraine::MoraineLevelData> _moraineLevelData;
    EnemiesDictionary _enemiesDictionary;
    engine::PrefabOf<CoreBaseEvent> _eventObject;
    engine::Ref<BackgroundParallax> _background;
    engine::Ref<FieldViewController> _fieldViewController;
    std::unique_ptr<moraine::CardsController> _cardsController;
    std::unique_ptr<moraine::PoolManager> _poolManager;
    // Members are destroyed in reverse order of declaration, so the systems go before the pools,
    // the cards and the level data. A new member that a system uses belongs above this line.
    SystemList _systems;  // last, since they refer to all of the above
    bool _isStart = false;
    bool _isPause = false;
};

}  // namespace moraine
