#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/game.hpp"
#include "engine/core/log.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/scope.hpp"
#include "tools/bot/game_watch.hpp"
#include "tools/driver/driver.hpp"

namespace moraine {

class MoraineCoreSceneController;

struct MonkeyOptions {
    std::uint64_t Seed = 1;
    double Seconds = 20 * 60;  // of play, over all restarts
    double CheckEvery = 120;   // seconds of mischief between two checks
    std::filesystem::path DataFolder;
    std::function<void(engine::Container&)> Rebind;  // as `GameOptions::Rebind`, for every start
};

struct MonkeyRecord {
    std::string Failure;  // with the seed that replays it; empty when the game held
    int Actions = 0;
    int Restarts = 0;
    int Checks = 0;
    int Fights = 0;
    int Homecomings = 0;  // arrivals at the home screen
    double Seconds = 0;
    std::vector<std::string> Errors;  // distinct error lines
};

// Taps anything reachable at any moment: buttons of the board, the fights and the windows, bare screen,
// twice in a row, the back key, pauses and speeds, and now and then starts the game afresh on the same data
// folder. At intervals it lets go and requires that the game offers the player a way on.
class Monkey {
public:
    // The most that a check waits for a way on.
    static constexpr double Grace = 60;

    explicit Monkey(MonkeyOptions options);
    ~Monkey();

    MonkeyRecord Run();

private:
    void Start();
    void Stop();
    void Mischief();
    void Unpause();
    // Empty when the game offers a way on within `Grace` seconds, else what it shows instead.
    std::string Check();
    bool OffersAWayOn();
    void AnswerTutorial(bool tap);
    void WatchFights();
    double Played() const { return _played + (_driver ? _driver->Time() : 0); }
    template <class Number>
    Number Between(Number low, Number high);

    MonkeyOptions _options;
    std::mt19937_64 _random;
    MonkeyRecord _record;
    std::mutex _errorsMutex;
    engine::LogHook _errors;
    engine::Scope _subscriptions;
    std::optional<Game> _game;
    std::optional<Driver> _driver;
    std::optional<GameWatch> _watch;
    double _played = 0;  // by the games before this one
    engine::Ref<MoraineCoreSceneController> _level;
    bool _watchingFights = false;
    int _battleChanges = 0;
    Scene _scene = Scene::NONE;
};

}  // namespace moraine
