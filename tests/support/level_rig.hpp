#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "analytics/events/statistic_events.hpp"
#include "game/battle/model/moraine_level_data.hpp"
#include "game/board/game_play_controller.hpp"
#include "game/board/moraine_core_scene_controller.hpp"
#include "tests/support/screen_rig.hpp"

namespace moraine {
class CharacterData;
}

namespace moraine::test {

// The real game in a level, without the tutorial. Level files can be replaced before `Start`.
class LevelRig : public ScreenRig {
public:
    explicit LevelRig(ScreenRigOptions options = {});

    // By name, like "0.json"; without a text the file is missing.
    void SetFile(const std::string& name, std::optional<std::string> text);
    engine::Json ReadFile(const std::string& name);

    void Start(int location = 0);
    void Leave();

    MoraineCoreSceneController& Core();
    GamePlayController& Board() { return Get<GamePlayController>(); }
    MoraineLevelData& Level() { return Core().MoraineLevelData(); }
    MoraineUserData& User();
    CharacterData& Hero();
    // The "board" statistics of one action, oldest first.
    std::vector<StatisticEventActions> Statistics(std::string_view action);

    // Begins a move: of so many cells, or with 0 by the seed's next roll.
    void Roll(int steps);
    // Throws if the condition does not come true within two minutes of play.
    void Until(const std::function<bool()>& condition);
    void UntilOpen(Window window);
    void FinishMove();
    void Walk(int steps) {
        Roll(steps);
        FinishMove();
    }
};

}  // namespace moraine::test
