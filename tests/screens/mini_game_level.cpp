/*
 * Builds a board for the first location in which one roll of 1 reaches a chosen cell, by rewriting
 * its config files before the level starts. Both start methods end in `Start`, then wait until the
 * roll button can be pressed, and `LandOn` relies on that.
 */
#include "tests/screens/mini_game_level.hpp"

#include "foundation/config/moraine_configs_controller.hpp"
#include "screens/hud/dice_panel.hpp"

namespace moraine::test {

using engine::Json;

void MiniGameLevel::StartWith(const std::string& id, const std::string& games) {
    SetFile("location1_mini_games.json", R"({"MiniGames": )" + games + "}");
    StartWithCell(5, "MiniGame", id);
}

void MiniGameLevel::StartWithCell(int type, const std::string& flow, const std::string& id) {
    Json field = ReadFile("location1_field.json");
    Json lap = Json::MakeArray();
    // Cell 0 is of type 1, cell 1 of the asked type, and the other 22 of type 2.
    for (int cell = 0; cell < 24; ++cell) {
        lap.Push(cell == 0 ? 1 : cell == 1 ? type : 2);
    }
    Json seed = Json::Parse(R"({"Seed": 10, "FlowId": "Main", "DiceRolls": [1]})");
    Json& laps = seed.Set("Field", Json::MakeArray());
    laps.Push(lap);
    laps.Push(lap);
    Json seeds = Json::MakeArray();
    seeds.Push(seed);
    field.Set("Seeds", seeds);
    // For the id Wheel the list becomes [["Wheel"]].
    field.Find("Flows")->Find("Main")->Set(flow, Json::Parse(R"([[")" + id + R"("]])"));
    SetFile("location1_field.json", field.Dump());
    Start();
    Until([this] { return CanPressRoll(); });
}

void MiniGameLevel::LandOn(Window window) {
    Roll(1);
    UntilOpen(window);
    Seconds(1.5);
}

MoraineSystemModel& MiniGameLevel::Tables() {
    // The loaded model itself is edited, with no copy made.
    return const_cast<MoraineSystemModel&>(*Get<MoraineConfigsController>().GetModel());
}

bool MiniGameLevel::CanPressRoll() {
    return !Views().IsShowingAnyWindow() && Driver.FindButton("DicePanel/RollButton").has_value() &&
           Views().Get<DicePanel>(UiPanel::DicePanel)->IsAvailable();
}

}  // namespace moraine::test
