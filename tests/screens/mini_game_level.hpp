#pragma once

#include <string>

#include "foundation/config/moraine_system_model.hpp"
#include "tests/support/level_rig.hpp"

namespace moraine::test {

// Location 0 with a mini-game cell right after the start: one roll of 1 opens the game.
class MiniGameLevel : public LevelRig {
public:
    explicit MiniGameLevel(ScreenRigOptions options = {}) : LevelRig(std::move(options)) {}

    // `games` is the "MiniGames" list of the location; the cell holds the one named `id`.
    void StartWith(const std::string& id, const std::string& games);
    // The cell after the start is of that `CellPropertyType`, and holds `id` of its flow list `flow`.
    void StartWithCell(int type, const std::string& flow, const std::string& id);
    void LandOn(Window window);
    // Changes the tables for what comes after; the dealer copies its deck when the level starts.
    MoraineSystemModel& Tables();
    int Gold() { return Level().LevelState.EarnMetaValue(); }
    bool CanPressRoll();
    int TakenCards() { return static_cast<int>(Statistics("skill").size()); }
};

}  // namespace moraine::test
