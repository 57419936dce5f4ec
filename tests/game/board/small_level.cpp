/*
 * Builds a small level for tests by writing short JSON files over the rig's own, then drives its
 * screen through button taps. The constructor fills the reward, enemy and stat tables and ends
 * with a three-lap field, whose entries name the ids of those tables. A test may change the files
 * again with Edit, SetFlow or SetLaps, and then calls StartAndSettle to reach the point where the
 * roll button can be pressed.
 */
#include "tests/game/board/small_level.hpp"

#include "screens/hud/dice_panel.hpp"

namespace moraine::test {

using engine::Json;

SmallLevel::SmallLevel(ScreenRigOptions options) : LevelRig(std::move(options)) {
    SetFile("change_stats.json", R"({"ChangeStats": [{"Id": "Coin", "Gold": 1}, {"Id": "Purse", "Gold": 10},
        {"Id": "Mixed", "Damage": 10, "MaxHp": 20, "Protection": -20, "Hp": -10}]})");
    SetFile("location1_round_rewards.json",
            R"({"RoundRewards": [{"Gold": 100}, {"Gold": 200, "IsFullHeal": true}, {"Gold": 300}]})");
    SetFile("location1_start_rewards.json", R"({"StartRewards": [{"Id": "Bonus", "Gold": 1000}]})");
    SetFile(
        "location1_battles.json",
        R"({"BattleEnemies": [{"Id": "Rat", "Type": "Warrior", "Damage": 1, "Health": 100, "Gold": 7}]})");
    SetFile("location1_bosses.json", R"({"Bosses": [{"Type": "MoraineEnemy", "Damage": 1, "Health": 1}]})");
    SetLaps({"1", "1", "1"});
}

void SmallLevel::SetLaps(const std::vector<std::string>& rows, int seeds) {
    Json laps;
    for (std::string row : rows) {
        // The row is a copy because it is resized: "1" becomes a 1 and 23 twos, and a row longer
        // than CellCount is cut.
        row.resize(CellCount, '2');
        Json& cells = laps.Push(Json::MakeArray());
        for (const char digit : row) {
            cells.Push(digit - '0');
        }
    }
    Json field = Json::Parse(R"({"Seeds": [], "Flows": {"Main": {
        "Start": [["Bonus"], ["Bonus"], ["Bonus"]], "Enemy": [["Rat"]], "Event": [["Test"]],
        "ChangeStats": [["Coin"], ["Coin"], ["Coin"], ["Coin"], ["Coin"], ["Coin"]]}}})");
    // The seeds differ only in their number, which counts up from 10; laps and dice rolls are the
    // same.
    for (int seed = 0; seed < seeds; ++seed) {
        Json& entry = field.Find("Seeds")->Push(Json::Parse(R"({"FlowId": "Main", "DiceRolls": [3, 5, 2]})"));
        entry.Set("Seed", 10 + seed);
        entry.Set("Field", laps);
    }
    SetFile(FieldFile, field.Dump());
    // The round count must follow the number of laps, so both files change together.
    Edit("0.json", [&](Json& level) { level.Find("LevelConfig")->Set("Rounds", rows.size()); });
}

void SmallLevel::Edit(const std::string& name, const std::function<void(Json&)>& change) {
    Json file = ReadFile(name);
    change(file);
    SetFile(name, file.Dump());
}

void SmallLevel::SetFlow(const std::string& type, const std::string& lists) {
    // SetLaps writes the whole field file anew, so a flow set before it is lost; call this
    // afterwards.
    Edit(FieldFile, [&](Json& field) { field.Find("Flows")->Find("Main")->Set(type, Json::Parse(lists)); });
}

bool SmallLevel::CanPressRoll() {
    return Driver.FindButton("DicePanel/RollButton").has_value() &&
           Views().Get<DicePanel>(UiPanel::DicePanel)->IsAvailable();
}

void SmallLevel::StartAndSettle() {
    Start();
    Until([this] { return CanPressRoll(); });
}

void SmallLevel::OpenExitPopup() {
    Driver.Tap(Driver.Until("CoreSettingsButton", 10).Position);
}

void SmallLevel::OpenPauseWindow() {
    if (!Driver.FindButton("KarstSettingsButton/Menu")) {  // the gear stays unfolded after the window
        Driver.Tap(Driver.Until("KarstSettingsButton/Gear", 10).Position);
        Seconds(0.6);  // its switches answer once unfolded
    }
    Driver.Tap(Driver.Until("KarstSettingsButton/Menu", 10).Position);
    UntilOpen(Window::KarstSettingsPanel);
}

}  // namespace moraine::test
