/*
 * Keeps one pooled panel at the hero's position and shows queued status texts on it. The panel is
 * updated before the queue is drained, so a text can appear in the same update in which the panel
 * is fetched.
 */
#include "game/battle/systems/effects/statuses_system.hpp"

#include "game/battle/characters/core_character.hpp"
#include "game/battle/model/moraine_level_data.hpp"
#include "game/battle/overlays/overlay_canvases.hpp"
#include "game/battle/overlays/status_panel.hpp"
#include "game/battle/systems/drain.hpp"

namespace moraine {

namespace {
constexpr int PrebuiltPanels = 2;
}

StatusesSystem::StatusesSystem(MoraineLevelData& levelData, const StatusesCanvas& canvas)
    : _levelData(levelData), _statusPool(canvas.StatusPanel(), canvas.Canvas(), PrebuiltPanels) {}

void StatusesSystem::OnUpdate() {
    UpdatePanel();
    Drain(_levelData.StatusesManager.StatusTasks, [this](const StatusTask& task) {
        // Tasks for other characters, or arriving while there is no panel, are dropped, since
        // Drain has already taken them out of the queue.
        if (_heroPanel && task.Character.Get() == _levelData.LevelState.Character.Get()) {
            _heroPanel->ShowText(task.ViewStatusType, task.Value);
        }
    });
}

void StatusesSystem::UpdatePanel() {
    const CoreCharacter& hero = *_levelData.LevelState.Character;
    if (!_heroPanel && hero.CharacterData().CurrentHealth() > 0) {
        _heroPanel = _statusPool.Pop();
    }
    if (!_heroPanel) {
        return;
    }
    _heroPanel->GetNode().SetWorldPosition(hero.DamageTransform().WorldPosition());
    if (!hero.CharacterData().IsActive()) {
        // Clears the pointer as the panel goes back, so a later update can fetch one again once
        // the hero has health.
        _statusPool.Push(*std::exchange(_heroPanel, nullptr));
    }
}

}  // namespace moraine
