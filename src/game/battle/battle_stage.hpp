#pragma once

#include <memory>

#include "engine/scene/component.hpp"
#include "foundation/user/character_data.hpp"
#include "game/battle/i_battle_host.hpp"
#include "game/battle/pools/pool_manager.hpp"
#include "game/battle/systems/enemies/enemy_tables.hpp"

namespace moraine {

class BackgroundParallax;
class CoreBaseEvent;
class CoreCharacter;
class DamageCanvas;
class DropsCanvas;
class HealthBarCanvas;
class IVibrationController;
class LocaleController;
class MoraineLevelData;
class MoraineUserData;
class SceneObjectFactory;
class SoundManager;
class StatusesCanvas;
class ViewManager;

// What a level brings to the battle. All that is referred to must outlive the systems.
struct BattleSetup {
    MoraineLevelData& LevelData;
    IBattleHost& Host;
    PoolManager& Pools;
    MoraineUserData& UserData;
    EnemiesDictionary Enemies;
    engine::PrefabOf<CoreBaseEvent> EventObject;
    engine::Ref<BackgroundParallax> Background;
};

// The battle's corner of the core scene: its spawn points, overlays and templates, and the making of all that
// plays on them.
class BattleStage : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

public:
    void Construct(ViewManager& viewManager, SoundManager& soundManager,
                   IVibrationController& vibrationController, LocaleController& localeController,
                   SceneObjectFactory& factory);

    std::unique_ptr<PoolManager> CreatePools() const;
    // Also makes it the level's `LevelState.Character`.
    CoreCharacter& SpawnHero(const CharacterData& data, MoraineLevelData& levelData, IBattleHost& host) const;
    // The 22 systems in their order, not yet started. The hero must have been spawned.
    SystemList CreateSystems(const BattleSetup& setup) const;

private:
    engine::PrefabOf<CoreCharacter> _characterPrefab;
    engine::Ref<engine::Node> _characterSpawnPoint;
    SpawnMatrix _enemiesSpawnPoints1;
    engine::Ref<engine::Node> _eventsTransform;
    engine::Ref<HealthBarCanvas> _healthBarCanvas;
    engine::Ref<DropsCanvas> _dropsCanvas;
    engine::Ref<DamageCanvas> _damageCanvas;
    engine::Ref<StatusesCanvas> _statusesCanvas;
    ProjectilesDictionary _projectilesDictionary;
    VfxDictionary _vfxDictionary;

    ViewManager* _viewManager = nullptr;
    SoundManager* _soundManager = nullptr;
    IVibrationController* _vibrationController = nullptr;
    LocaleController* _localeController = nullptr;
    SceneObjectFactory* _factory = nullptr;
};

}  // namespace moraine
