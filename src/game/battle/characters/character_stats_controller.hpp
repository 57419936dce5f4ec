#pragma once

#include <utility>

#include "foundation/models/stat_name.hpp"

namespace moraine {

class BaseCharacter;
class MoraineLevelData;

// A character's stat arithmetic and its battle snapshot.
class CharacterStatsController {
public:
    CharacterStatsController(BaseCharacter& character, MoraineLevelData& moraineLevelData)
        : _character(character), _moraineLevelData(moraineLevelData) {}

    void SaveStatsForBattle();
    // Changes a base stat for the rest of the level; gives the change.
    float ApplyStat(StatName stat, float value);
    // What `baseValue` becomes under a card's entry: a fraction more of damage, health and protection, the
    // amount more of any other stat. The first three also set the record's current value and show a text.
    float CalcStat(StatName statName, std::pair<StatName, float> stat, float baseValue);

private:
    BaseCharacter& _character;
    MoraineLevelData& _moraineLevelData;
};

}  // namespace moraine
