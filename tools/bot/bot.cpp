/*
 * Plays the game through its screen and keeps a record of how it went. Play repeats Act until the
 * game is finished, the bot is stuck or the time is up. Each turn reads the status and the
 * buttons, notes progress first, and then makes at most one move, or lets the game run on for a
 * moment. Subscriptions to the log and to the battle add to the same record between the moves.
 * Random choices come from one seeded generator.
 */
#include "tools/bot/bot.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "engine/data/enum_names.hpp"
#include "foundation/user/moraine_user_data.hpp"
#include "game/battle/model/moraine_level_data.hpp"
#include "game/battle/state/battle_system.hpp"
#include "game/board/moraine_core_scene_controller.hpp"
#include "tools/bot/screen_reading.hpp"

namespace moraine {

namespace {

constexpr double Beat = 0.25;             // between looks while nothing is asked of the player
constexpr double TutorialPatience = 1.5;  // before a tap on a dimmed screen that offers no button
constexpr double TabPatience = 1;         // for the page of a tab to come in
constexpr int TapsBeforeLeaving = 30;     // on one window, before its way out is taken
constexpr std::string_view Answer = "The dice and the fights go well together.";

template <class Items, class Value>
bool Has(const Items& items, const Value& value) {
    return std::ranges::find(items, value) != std::ranges::end(items);
}

}  // namespace

Bot::Bot(engine::Application& game, Driver& driver, std::uint64_t seed)
    : _game(game), _driver(driver), _watch(game), _random(seed), _errors([this](const engine::LogLine& line) {
          if (line.Level >= engine::LogLevel::Error) {
              // The log may call this from another thread while Play is at work, so the list of
              // errors is touched under the lock.
              const std::scoped_lock lock(_errorsMutex);
              _record.Errors.push_back(line.Stack.empty() ? line.Text : line.Text + "\n    at " + line.Stack);
          }
      }) {
    _record.Seed = seed;
}

PlayRecord Bot::Play(double seconds) {
    const double end = _driver.Time() + seconds;
    while (_driver.Time() < end && !_record.Finished && _record.Stuck.empty()) {
        Act();
    }
    // Running out of time also counts as being stuck, so a record that is not finished says why.
    if (!_record.Finished && _record.Stuck.empty()) {
        _record.Stuck = fmt::format("The game was not over after {} s: {}", seconds,
                                    DescribeScreen(_driver.Status(), _driver.Buttons()));
    }
    _record.Seconds = _driver.Time();
    // The copy to be returned is made while the lock is held, as an error may still come in.
    const std::scoped_lock lock(_errorsMutex);
    return _record;
}

void Bot::Act() {
    const GameStatus status = _driver.Status();
    const std::vector<SeenButton> buttons = _driver.Buttons();
    Watch(status);
    // Progress is noted before the bot moves, so a level that has just ended is recorded before a
    // tap can close its window.
    NoteProgress(status, buttons);
    const MoraineUserData* user = _watch.User();
    if (status.Scene == Scene::Meta && !status.Loading && status.Windows.empty() && user &&
        user->IsSurveyCompleted) {
        _record.Finished = true;
        return;
    }
    bool acted = false;
    // Nothing is tapped while the game loads, except before the first scene, where the consent has
    // to be answered whatever the loading flag says.
    if (!status.Loading || status.Scene == Scene::NONE) {
        std::vector<const SeenButton*> popup;
        for (const SeenButton& button : buttons) {
            // Ways out of a popup are not counted. A popup that offers nothing else leaves the
            // turn to the branches below.
            if (IsOnPopup(button, status.Panels) && !IsWayOut(button)) {
                popup.push_back(&button);
            }
        }
        if (status.Scene == Scene::NONE && !buttons.empty()) {
            Tap(buttons.front());  // consent
            acted = true;
        } else if (!popup.empty()) {
            Tap(Pick(popup));
            acted = true;
        } else if (!status.Windows.empty()) {
            acted = AnswerWindow(status.Windows.front(), buttons);
        } else if (status.Scene == Scene::Meta) {
            acted = ActAtHome(buttons);
        } else if (const SeenButton* roll = FindWithin(buttons, "DicePanel/RollButton")) {
            Tap(*roll);
            acted = true;
        }
        // The tutorial comes last: it gets its turn only when the usual move for this screen was
        // not possible, for example when a window has no reachable button.
        if (!acted && status.Tutorial) {
            acted = FollowTutorial(buttons);
        }
    }
    if (!acted) {
        _driver.Step(Beat);
    }
}

bool Bot::ActAtHome(const std::vector<SeenButton>& buttons) {
    const SeenButton* play = FindWithin(buttons, "PlayButton");
    if (!play) {
        return false;  // the home screen is still coming in
    }
    // The number of levels ended so far tells one visit from the next. After another level it has
    // grown, and the chests and the shop get a new turn.
    const int visit = static_cast<int>(_record.Levels.size());
    if (visit != _homeVisit) {
        _homeVisit = visit;
        _shopped = false;
        _tappedAtHome.clear();
    }
    for (const SeenButton& button : buttons) {
        // One button per turn. Its path is remembered before the tap, so a chest that stays on the
        // screen does not hold the bot there.
        if (BelongsTo(button, "MetaChestsPanel") && !_tappedAtHome.contains(button.Path)) {
            _tappedAtHome.insert(button.Path);
            Tap(button);
            return true;
        }
    }
    // The flag is set whether or not the tab is found, so the shop is looked for once per visit.
    // When the bot comes back from it, the next move is to play.
    if (!std::exchange(_shopped, true)) {
        for (const SeenButton& button : buttons) {
            if (BelongsTo(button, "MetaBottomPanel") && NameHas(button, "upgrade")) {
                Tap(button);
                _driver.Step(TabPatience);
                return true;
            }
        }
    }
    Tap(*play);
    return true;
}

bool Bot::AnswerWindow(Window window, const std::vector<SeenButton>& buttons) {
    // The counters and the typed fields belong to one window and start afresh when another one is
    // in front.
    if (window != _window) {
        _window = window;
        _windowTaps = 0;
        _fruitlessBuys = 0;
        _typed.clear();
    }
    if (window == Window::UpgradesWindow) {
        return Shop(buttons);
    }
    std::vector<const SeenButton*> onward;
    std::vector<const SeenButton*> out;
    for (const SeenButton& button : buttons) {
        // A field that has been filled in is passed over from then on, so the next turn can go to
        // the button that leads on.
        if (!BelongsTo(button, engine::EnumName(window)) || _typed.contains(button.Path)) {
            continue;
        }
        if (button.TakesText) {
            Tap(button);
            _driver.Type(std::string(Answer));
            _driver.Key(engine::KeyCode::Return);
            _typed.insert(button.Path);
            return true;
        }
        (IsWayOut(button) ? out : onward).push_back(&button);
    }
    // Returning false lets Act try the tutorial, which may have left other buttons reachable.
    if (onward.empty() && out.empty()) {
        return false;
    }
    ++_windowTaps;
    // The way out is taken when there is nothing else, or from the 31st tap on, so a window with
    // endless choices can't keep the bot.
    Tap(Pick(onward.empty() || (_windowTaps > TapsBeforeLeaving && !out.empty()) ? out : onward));
    return true;
}

// Buys at random until the gold no longer goes down, then goes home.
bool Bot::Shop(const std::vector<SeenButton>& buttons) {
    std::vector<const SeenButton*> offers;
    const SeenButton* out = nullptr;
    for (const SeenButton& button : buttons) {
        // The window's own way out is preferred, wherever it stands in the list. The home tab
        // counts only while no other way out has been found.
        if (BelongsTo(button, engine::EnumName(Window::UpgradesWindow)) && IsWayOut(button)) {
            out = &button;
        } else if (BelongsTo(button, engine::EnumName(Window::UpgradesWindow))) {
            offers.push_back(&button);
        } else if (!out && BelongsTo(button, "MetaBottomPanel") && NameHas(button, "home")) {
            out = &button;
        }
    }
    // The effect of a tap shows only on the next look, so the previous purchase is judged here.
    // Gold going from 100 to 80 sets the count to 0; gold staying at 80 adds 1.
    if (_windowTaps > 0) {
        _fruitlessBuys = _watch.Gold() < _goldBeforeTap ? 0 : _fruitlessBuys + 1;
    }
    // The picks are random, so a few failures don't prove that nothing is affordable. With 3
    // offers the bot gives up after the 7th tap in a row that costs no gold.
    if (offers.empty() || _fruitlessBuys > 2 * static_cast<int>(offers.size())) {
        if (!out) {
            return false;  // a tutorial may be pointing elsewhere
        }
        Tap(*out);
        return true;
    }
    ++_windowTaps;
    _goldBeforeTap = _watch.Gold();
    Tap(Pick(offers));
    return true;
}

// Taps what a dimmed screen leaves reachable, or the screen itself when it only asks for a tap.
bool Bot::FollowTutorial(const std::vector<SeenButton>& buttons) {
    // The tutorial gets a tap at most every 1.5 s. In between, Act goes on in steps of 0.25 s,
    // which gives the screen time to show a button.
    if (_driver.Time() - _lastBlindTap < TutorialPatience) {
        return false;
    }
    _lastBlindTap = _driver.Time();
    std::vector<const SeenButton*> choices;
    std::vector<const SeenButton*> inTheWorld;
    for (const SeenButton& button : buttons) {
        if (!IsControl(button) && !IsWayOut(button)) {
            (button.Path.starts_with("RootScene/") ? inTheWorld : choices).push_back(&button);
        }
    }
    // Objects in the scene are tapped only when the interface offers nothing.
    if (choices.empty()) {
        choices = inTheWorld;
    }
    if (!choices.empty()) {
        Tap(Pick(choices));
    } else {
        const engine::Vec2 size(_game.Options().Size);
        _driver.Tap(size * engine::Vec2(0.5f, 0.6f));
    }
    return true;
}

void Bot::Watch(const GameStatus& status) {
    MoraineCoreSceneController* scene = _watch.CoreScene();
    // A scene counts as a new level once it has loaded and is not the one already watched. The
    // start time and the location are kept from here for the record made at the end.
    if (status.Scene == Scene::Core && !status.Loading && scene && scene != _level.Get()) {
        _level = scene;
        _watchingFights = false;
        _levelEnded = false;
        _levelStart = _driver.Time();
        _levelLocation = _watch.Location();
    }
    // Tried on each look, because the battle may not be there yet when the scene is first seen.
    WatchFights();
    // The window stays open over several looks; the flag keeps the level from being recorded more
    // than once.
    if (!_levelEnded && Has(status.Windows, Window::CoreCompletedWindow)) {
        _levelEnded = true;
        const MoraineLevelData* data = _watch.Level();
        _record.Levels.push_back({.Location = _levelLocation,
                                  .Won = data && data->LevelState.Win,
                                  .Seconds = _driver.Time() - _levelStart});
    }
}

void Bot::WatchFights() {
    BattleSystem* battle = _level ? _level->GetSystem<BattleSystem>() : nullptr;
    if (!battle || _watchingFights) {
        return;
    }
    // Set only once a battle was found, and cleared by Watch for a new level. A second
    // subscription to the same battle would count its fights twice.
    _watchingFights = true;
    battle->StateChanged.Subscribe(_subscriptions, [this](BattleState state) {
        // This count is part of the screen's description in NoteProgress, so a long fight that
        // leaves the buttons as they are still counts as progress.
        ++_battleChanges;
        if (state == BattleState::SpawnEnemies) {
            ++_record.Fights;
        } else if (const MoraineLevelData* level = _watch.Level();
                   state == BattleState::BattleOver && level) {
            // Compares completed rounds only, not the outcome. With a limit of 10, a fight that is
            // over after 10 rounds counts and one over after 9 does not.
            _record.FightsAtRoundLimit +=
                level->BattleContext.RoundsComplete.Value() >= level->CoreModel.RoundsLimit ? 1 : 0;
        }
    });
}

void Bot::NoteProgress(const GameStatus& status, const std::vector<SeenButton>& buttons) {
    std::string screen = DescribeScreen(status, buttons) + fmt::format(", battle {}", _battleChanges);
    // A different description restarts the clock. The same one for longer than Patience marks the
    // bot as stuck, which ends the loop in Play.
    if (screen != _screen) {
        _screen = std::move(screen);
        _screenSince = _driver.Time();
    } else if (_driver.Time() - _screenSince > Patience) {
        _record.Stuck = fmt::format("Nothing changed for {} s at {} s: {}", Patience, _driver.Time(),
                                    DescribeScreen(status, buttons));
    }
}

void Bot::Tap(const SeenButton& button) {
    _driver.Tap(button.Position);
}

// The list must not be empty, or size() - 1 would wrap round; the callers check that first. The
// result refers to a button in the caller's list and is valid only as long as that list.
const SeenButton& Bot::Pick(const std::vector<const SeenButton*>& choices) {
    return *choices.at(std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(_random));
}

}  // namespace moraine
