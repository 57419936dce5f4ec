/*
 * Holds what a board run needs to go on later: the cell and round, the hero's current stats, the
 * cards and the counters of the run.
 */
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "game/board/cards/card_model.hpp"
#include "game/board/level/cell_property_type.hpp"

namespace moraine {

// A board run that waits to be resumed.
struct MoraineSaveData {
    bool IsSaved = false;
    std::string CurrentCellID;
    int CurrentRound = 0;
    float CurrentAttack = 0;
    float CurrentProtection = 0;
    float CurrentHp = 0;
    float CurrentMaxHp = 0;
    int CurrentEarnMeta = 0;
    std::int64_t CurrentEarnExp = 0;
    StatMap BaseStatsData;
    std::vector<CardModel> HoldCards;
    std::vector<CardModel> ToUseCards;
    int CurrentLevel = 0;
    int RollsCount = 0;
    // In `ModelsController` such counts choose the next list of the flow, so a resumed run needs
    // them to go on from the same entry.
    engine::OrderedMap<CellPropertyType, int> PropertyTypeCount;
    int FirstShownCount = 0;
    std::set<int> SeenCards;
};
// A member added above must be named here too, or code that walks the description misses it.
BOOST_DESCRIBE_STRUCT(MoraineSaveData, (),
                      (IsSaved, CurrentCellID, CurrentRound, CurrentAttack, CurrentProtection, CurrentHp,
                       CurrentMaxHp, CurrentEarnMeta, CurrentEarnExp, BaseStatsData, HoldCards, ToUseCards,
                       CurrentLevel, RollsCount, PropertyTypeCount, FirstShownCount, SeenCards))

}  // namespace moraine
