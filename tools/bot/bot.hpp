#pragma once

#include <cstdint>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/scope.hpp"
#include "tools/bot/game_watch.hpp"
#include "tools/driver/driver.hpp"

namespace moraine {

class MoraineCoreSceneController;

// A level that has ended.
struct LevelRecord {
    int Location = 0;
    bool Won = false;
    double Seconds = 0;  // from the board's first frame to the level's end
};

// One game played from a fresh data folder.
struct PlayRecord {
    std::uint64_t Seed = 0;
    std::vector<LevelRecord> Levels;
    int Fights = 0;
    int FightsAtRoundLimit = 0;
    bool Finished = false;  // the questionnaire has been answered to its end
    double Seconds = 0;
    std::vector<std::string> Errors;  // every error line, with its call site
    std::string Stuck;                // what kept the game from going on, when something did
};

// Plays the game through its screens as a player would who accepts, follows the tutorial, takes cards and
// chooses at random, spends all gold on upgrades before each level and answers the questionnaire.
class Bot {
public:
    // Screens that hold still this long count as stuck.
    static constexpr double Patience = 180;

    Bot(engine::Application& game, Driver& driver, std::uint64_t seed);

    // Until the questionnaire is answered, the game is stuck, or `seconds` of play have passed.
    PlayRecord Play(double seconds);

private:
    void Act();
    bool ActAtHome(const std::vector<SeenButton>& buttons);
    bool AnswerWindow(Window window, const std::vector<SeenButton>& buttons);
    bool Shop(const std::vector<SeenButton>& buttons);
    bool FollowTutorial(const std::vector<SeenButton>& buttons);
    void Watch(const GameStatus& status);
    void WatchFights();
    void NoteProgress(const GameStatus& status, const std::vector<SeenButton>& buttons);

    void Tap(const SeenButton& button);
    const SeenButton& Pick(const std::vector<const SeenButton*>& choices);

    engine::Application& _game;
    Driver& _driver;
    GameWatch _watch;
    std::mt19937_64 _random;
    PlayRecord _record;
    std::mutex _errorsMutex;
    engine::LogHook _errors;
    engine::Scope _subscriptions;

    engine::Ref<MoraineCoreSceneController> _level;  // the scene of the level being played
    bool _watchingFights = false;
    double _levelStart = 0;
    int _levelLocation = 0;
    bool _levelEnded = true;

    int _homeVisit = -1;  // the level after which the home screen is shown
    bool _shopped = false;
    std::set<std::string> _tappedAtHome;

    Window _window = Window::Empty;
    int _windowTaps = 0;
    std::set<std::string> _typed;
    std::int64_t _goldBeforeTap = 0;
    int _fruitlessBuys = 0;

    std::string _screen;  // what was last seen, to tell when it changes
    double _screenSince = 0;
    int _battleChanges = 0;
    double _lastBlindTap = -1e9;
};

}  // namespace moraine
