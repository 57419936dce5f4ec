/*
 * Describes the mini-game cells of a level: an entry carries the game's type, a title and a gold
 * amount, and the file's record lists the entries by shared pointer.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/board/level/cell_property.hpp"

namespace moraine {

enum class MiniGameEventType { LudwigsTreasure, TreasureOfLuck, GoldChest, SuccessfulMerchant, FortuneWheel };
BOOST_DESCRIBE_ENUM(MiniGameEventType, LudwigsTreasure, TreasureOfLuck, GoldChest, SuccessfulMerchant,
                    FortuneWheel)

// A mini-game cell's content. The two treasure windows get a copy as their argument.
struct MiniGameModel : ICellProperty {
    // Fixed by the type rather than listed in the description below; it has to agree with the case
    // of `FindModel` that looks these records up.
    CellPropertyType PropertyType() const override { return CellPropertyType::MiniGame; }

    MiniGameEventType Type{};
    std::string Title;
    float BaseFieldGold = 0;
};
BOOST_DESCRIBE_STRUCT(MiniGameModel, (ICellProperty), (Type, Title, BaseFieldGold))

struct MiniGameModels {
    std::vector<std::shared_ptr<MiniGameModel>> MiniGames;
};
BOOST_DESCRIBE_STRUCT(MiniGameModels, (), (MiniGames))

}  // namespace moraine
