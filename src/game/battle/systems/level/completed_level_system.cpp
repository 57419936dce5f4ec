/*
 * Waits until the level is won or lost and then acts a single time, raising the highest completed
 * level on a win.
 */
#include "game/battle/systems/level/completed_level_system.hpp"

#include "foundation/user/moraine_user_data.hpp"
#include "foundation/utils/checked_numbers.hpp"
#include "game/battle/model/moraine_level_data.hpp"

namespace moraine {

void CompletedLevelSystem::OnUpdate() {
    const LevelState& state = _levelData.LevelState;
    if (_isHandled || !(state.Lose || state.Win)) {
        return;
    }
    _isHandled = true;
    // A loss outweighs a win if both are set.
    if (!state.Lose) {
        _userData.MaxCompletedLevel = Checked::Add(_userData.MaxCompletedLevel, 1);
    }
}

}  // namespace moraine
