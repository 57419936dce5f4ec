/*
 * Pays the current fight's reward once for each queued death. The amounts come from the level
 * state, where EnemiesSpawnSystem put them, and not from the death entry, which goes unread.
 */
#include "game/battle/systems/hero/character_drop_system.hpp"

#include "foundation/utils/checked_numbers.hpp"
#include "game/battle/model/moraine_level_data.hpp"
#include "game/battle/systems/drain.hpp"

namespace moraine {

void CharacterDropSystem::PayKills() {
    LevelState& state = _levelData.LevelState;
    Drain(_levelData.CombatData.DieData, [&](const DieData&) {
        // Much hangs on a change of experience, and none of it may cost the gold.
        engine::Guarded([&] { state.SetEarnEXPValue(Checked::Add(state.EarnEXPValue(), state.ExpAmount)); });
        state.SetEarnMetaValue(Checked::Add(state.EarnMetaValue(), state.RewardAmount));
        // A reward of zero is still added but shows no text, and gold and experience are judged
        // separately.
        if (state.RewardAmount > 0) {
            _levelData.ShowStatus(ViewStatusType::Gold, static_cast<float>(state.RewardAmount));
        }
        if (state.ExpAmount > 0) {
            _levelData.ShowStatus(ViewStatusType::Exp, static_cast<float>(state.ExpAmount));
        }
    });
}

}  // namespace moraine
