/*
 * Works out what an amount does to a stat and stores the outcome. `ApplyStat` changes the base
 * stats by way of `CalcStat`, which for damage, health and protection also bounds the result,
 * updates the record's current value and queues a status text. `SaveStatsForBattle` puts a value
 * for each stat into the battle snapshot, which can then change without touching the base stats.
 */
#include "game/battle/characters/character_stats_controller.hpp"

#include "foundation/utils/math_utils.hpp"
#include "game/battle/characters/base_character.hpp"
#include "game/battle/model/moraine_level_data.hpp"

namespace moraine {

namespace {

bool IsProportional(StatName stat) {
    return stat == StatName::Damage || stat == StatName::Health || stat == StatName::Protection;
}

float ChangeOf(StatName stat, float amount, float baseValue) {
    if (!IsProportional(stat)) {
        return amount;
    }
    // Rounding makes at least 1 of a product of 0, which would turn a loss into a gain.
    if (amount < 0 && baseValue == 0) {
        return 0;
    }
    // The amount is a fraction here: 0.1 on a base of 50 adds 5.
    return MathfExtensions::RoundMinOne(amount * baseValue);
}

}  // namespace

void CharacterStatsController::SaveStatsForBattle() {
    StatMap snapshot;
    for (const StatName stat : engine::EnumValues<StatName>()) {
        snapshot.Add(stat, _character.GetStatValue(stat));
    }
    _character.CharacterData().StatsForBattle = std::move(snapshot);
}

float CharacterStatsController::ApplyStat(StatName stat, float value) {
    StatMap& stats = _character.CharacterData().BaseStatsData;
    // Read before `Set` replaces it. The difference that is returned includes the bounds of
    // `CalcStat`, so it can differ from the change that the amount alone would give.
    const float old = stats.GetOr(stat);
    return stats.Set(stat, CalcStat(stat, {stat, value}, old)) - old;
}

float CharacterStatsController::CalcStat(StatName statName, std::pair<StatName, float> stat,
                                         float baseValue) {
    const float change = stat.first == statName ? ChangeOf(statName, stat.second, baseValue) : 0;
    const auto announce = [&](ViewStatusType type) {
        _moraineLevelData.StatusesManager.StatusTasks.push_back({_character, type, change});
    };

    CharacterData& data = _character.CharacterData();
    float value = baseValue + change;
    if (statName == StatName::Protection) {
        // Protection may fall to 0, while health and damage keep at least 1. The queued text
        // carries the change as it was before the bound.
        value = std::max(value, 0.0f);
        data.SetCurrentProtection(value);
        announce(ViewStatusType::Defense);
    } else if (statName == StatName::Health) {
        value = std::max(value, 1.0f);
        data.SetCurrentMaxHealth(value);
        announce(ViewStatusType::MaxHealth);
    } else if (statName == StatName::Damage) {
        value = std::max(value, 1.0f);
        data.SetCurrentAttack(value);
        announce(ViewStatusType::Attack);
    }
    return value;
}

}  // namespace moraine
