/*
 * Builds a battle from the scene's spawn points, canvases and prefabs. Construct hands in the
 * shared services, CreatePools makes the pools, SpawnHero puts the hero into the level data, and
 * CreateSystems wires these into one ordered list. CreateSystems dereferences both the services
 * and the hero, so Construct and SpawnHero have to come before it. The systems are not linked to
 * each other here; what they have in common is the MoraineLevelData that nearly all of them
 * receive.
 */
#include "game/battle/battle_stage.hpp"

#include "engine/scene/register.hpp"
#include "foundation/config/moraine_system_model.hpp"
#include "game/battle/abilities/abilities_system.hpp"
#include "game/battle/characters/base_enemy.hpp"
#include "game/battle/characters/core_character.hpp"
#include "game/battle/model/moraine_level_data.hpp"
#include "game/battle/overlays/overlay_canvases.hpp"
#include "game/battle/state/battle_system.hpp"
#include "game/battle/systems/combat/characters_attack_system.hpp"
#include "game/battle/systems/combat/characters_move_system.hpp"
#include "game/battle/systems/combat/characters_turn_system.hpp"
#include "game/battle/systems/combat/collision_system.hpp"
#include "game/battle/systems/combat/damage_system.hpp"
#include "game/battle/systems/combat/projectile_move_system.hpp"
#include "game/battle/systems/effects/status_effect_system.hpp"
#include "game/battle/systems/effects/statuses_system.hpp"
#include "game/battle/systems/effects/vfx_system.hpp"
#include "game/battle/systems/enemies/enemies_drop_system.hpp"
#include "game/battle/systems/enemies/enemies_health_bars_system.hpp"
#include "game/battle/systems/enemies/enemies_spawn_system.hpp"
#include "game/battle/systems/enemies/enemies_time_system.hpp"
#include "game/battle/systems/hero/character_cards_system.hpp"
#include "game/battle/systems/hero/character_drop_system.hpp"
#include "game/battle/systems/hero/character_health_system.hpp"
#include "game/battle/systems/hero/exp_system.hpp"
#include "game/battle/systems/level/background_system.hpp"
#include "game/battle/systems/level/completed_level_system.hpp"
#include "game/battle/systems/level/events_spawn_system.hpp"
#include "presentation/views/view_manager.hpp"

namespace moraine {

// Lists the fields that belong to the scene; the service pointers are absent because Construct
// sets them.
ENGINE_REGISTER(BattleStage, _characterPrefab, _characterSpawnPoint, _enemiesSpawnPoints1, _eventsTransform,
                _healthBarCanvas, _dropsCanvas, _damageCanvas, _statusesCanvas, _projectilesDictionary,
                _vfxDictionary);

namespace {

constexpr engine::Vec2 HeroPosition{-269.7f, 442};

// Forwarding keeps an lvalue an lvalue, so a constructor that takes a reference binds to the
// caller's object and not to a copy.
template <class System, class... Arguments>
void Add(SystemList& systems, Arguments&&... arguments) {
    systems.push_back(std::make_unique<System>(std::forward<Arguments>(arguments)...));
}

}  // namespace

// Keeps plain pointers and owns none of them, so each service must outlive the stage's use of it.
// Only CreateSystems reads them; the pools and the hero can be made without this call.
void BattleStage::Construct(ViewManager& viewManager, SoundManager& soundManager,
                            IVibrationController& vibrationController, LocaleController& localeController,
                            SceneObjectFactory& factory) {
    _viewManager = &viewManager;
    _soundManager = &soundManager;
    _vibrationController = &vibrationController;
    _localeController = &localeController;
    _factory = &factory;
}

// The caller owns the result. The setup's single Pools reference later serves the ability,
// collision, attack and effect systems alike.
std::unique_ptr<PoolManager> BattleStage::CreatePools() const {
    return std::make_unique<PoolManager>(_projectilesDictionary, _vfxDictionary, &GetNode());
}

CoreCharacter& BattleStage::SpawnHero(const CharacterData& data, MoraineLevelData& levelData,
                                      IBattleHost& host) const {
    _characterSpawnPoint->SetWorldPosition(HeroPosition);
    // Created under the spawn point once that has been moved to HeroPosition, which is in world
    // coordinates.
    CoreCharacter& hero = _characterPrefab.Instantiate(_characterSpawnPoint.Get());
    hero.Init(data, levelData, host);
    // Set only after Init, so whoever reads the hero from the level finds its controllers in
    // place.
    levelData.LevelState.Character = hero;
    return hero;
}

// The order matters: a request is served in the frame that made it only if its system comes later.
SystemList BattleStage::CreateSystems(const BattleSetup& setup) const {
    MoraineLevelData& level = setup.LevelData;
    const MoraineSystemModel& config = setup.Host.SystemModel();
    SystemList systems;
    Add<BattleSystem>(systems, level, *_viewManager, setup.Host);
    Add<CharacterHealthSystem>(systems, *level.LevelState.Character, level);
    // Stands ahead of projectile movement and effects, so what an ability launches or queues in
    // this frame is already in the level's lists when those systems run.
    Add<AbilitiesSystem>(systems, level, config.AbilitiesModel, setup.Pools);
    Add<ProjectileMoveSystem>(systems, level);
    Add<CollisionSystem>(systems, level, setup.Pools);
    Add<DamageSystem>(systems, level, *_damageCanvas);
    Add<CharacterCardsSystem>(systems, level);
    Add<CharactersTurnSystem>(systems, level);
    Add<EnemiesSpawnSystem>(systems, _enemiesSpawnPoints1, level, setup.Enemies, setup.Host);
    Add<EnemiesTimeSystem>(systems, level);
    Add<CharactersMoveSystem>(systems, level);
    Add<EnemiesHealthBarsSystem>(systems, *_healthBarCanvas, level);
    Add<CharactersAttackSystem>(systems, level, setup.Pools, *_soundManager, *_vibrationController);
    Add<StatusEffectSystem>(systems, level);
    Add<EnemiesDropSystem>(systems, *_dropsCanvas, level);
    Add<CharacterDropSystem>(systems, level);
    Add<CompletedLevelSystem>(systems, level, setup.UserData);
    Add<VFXSystem>(systems, level, setup.Pools);
    // The one system here that gets no level data, only the background itself.
    Add<BackgroundSystem>(systems, setup.Background);
    Add<ExpSystem>(systems, level, *_viewManager, config.CoreProgressionModel, setup.Host);
    Add<EventsSpawnSystem>(systems, *_factory, level, *_eventsTransform, setup.EventObject,
                           *_localeController);
    Add<StatusesSystem>(systems, level, *_statusesCanvas);
    return systems;
}

}  // namespace moraine
