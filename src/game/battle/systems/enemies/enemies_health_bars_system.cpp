/*
 * Pairs characters with pooled health bars. Each update first adds bars for those who lack one,
 * then places every listed bar or gives it back, so a new bar is already in position in the update
 * that creates it. Between updates the bars' values change through the character's events.
 */
#include "game/battle/systems/enemies/enemies_health_bars_system.hpp"

#include <algorithm>

#include "game/battle/characters/base_enemy.hpp"
#include "game/battle/characters/core_character.hpp"
#include "game/battle/model/moraine_level_data.hpp"
#include "game/battle/overlays/enemy_health_bar.hpp"
#include "game/battle/overlays/overlay_canvases.hpp"

namespace moraine {

namespace {

constexpr int PrebuiltBars = 10;
constexpr float BarHeight = 410;

// A maximum of zero or less gives a share of 0 instead of a division by zero; 30 of 120 gives
// 0.25.
void ShowHealth(EnemyHealthBar& bar, const CharacterData& data, float maxHealth) {
    bar.ChangeValue(data.CurrentHealth(), data.CurrentProtection(),
                    maxHealth > 0 ? data.CurrentHealth() / maxHealth : 0);
}

}  // namespace

EnemiesHealthBarsSystem::EnemiesHealthBarsSystem(const HealthBarCanvas& canvas, MoraineLevelData& levelData)
    : _levelData(levelData), _healthBarsPool(canvas.EnemyHealthBar(), canvas.Canvas(), PrebuiltBars) {}

void EnemiesHealthBarsSystem::OnUpdate() {
    for (const auto& enemy : _levelData.EnemiesManager.Enemies) {
        if (enemy) {
            EnsureBar(*enemy, true);
        }
    }
    EnsureBar(*_levelData.LevelState.Character, false);
    _charactersBars.remove_if([this](const ShownBar& shown) { return !Follow(shown); });
}

void EnemiesHealthBarsSystem::EnsureBar(BaseCharacter& character, bool isEnemy) {
    CharacterData& data = character.CharacterData();
    const auto isOfCharacter = [&](const ShownBar& shown) { return shown.Character.Get() == &character; };
    // This runs in each update for each character, so anyone already listed is passed over, as is
    // anyone without health.
    if (data.CurrentHealth() <= 0 || std::ranges::any_of(_charactersBars, isOfCharacter)) {
        return;
    }
    ShownBar& shown = _charactersBars.emplace_back();
    shown.Character = character;
    shown.Bar = _healthBarsPool.Pop();
    shown.Bar->Init(isEnemy);
    ShowHealth(*shown.Bar, data, character.GetStatValue(StatName::Health));

    // One handler serves three events by ignoring their arguments and reading the current values.
    // It holds its own reference to the bar and skips the work once that is empty.
    const auto refresh = [&data, bar = shown.Bar](auto...) {
        if (bar) {
            ShowHealth(*bar, data, data.CurrentMaxHealth());
        }
    };
    data.CurrentHealthChanged.Subscribe(shown.Subscriptions, refresh);
    data.ProtectionChanged.Subscribe(shown.Subscriptions, refresh);
    data.MaxHealthChanged.Subscribe(shown.Subscriptions, refresh);
}

bool EnemiesHealthBarsSystem::Follow(const ShownBar& shown) {
    if (!shown.Bar) {
        return false;
    }
    // Health plays no part here: a bar at zero stays until its character is gone or inactive.
    if (!shown.Character || !shown.Character->CharacterData().IsActive()) {
        shown.Bar->Reset();
        _healthBarsPool.Push(*shown.Bar);
        return false;
    }
    engine::Node& anchor = shown.Character->HealthBarTransform();
    // Only the horizontal position follows the character. The anchor itself is moved to the fixed
    // height too.
    const engine::Vec2 position{anchor.WorldPosition().x, BarHeight};
    anchor.SetWorldPosition(position);
    shown.Bar->GetNode().SetWorldPosition(position);
    shown.Bar->GetNode().SetActive(anchor.IsActiveInHierarchy());
    return true;
}

}  // namespace moraine
