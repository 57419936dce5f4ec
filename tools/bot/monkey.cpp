#include "tools/bot/monkey.hpp"

#include <fmt/core.h>

#include "engine/data/enum_names.hpp"
#include "game/battle/model/moraine_level_data.hpp"
#include "game/battle/state/battle_system.hpp"
#include "game/board/moraine_core_scene_controller.hpp"
#include "presentation/input/input_controller.hpp"
#include "presentation/views/i_view_manager.hpp"
#include "screens/home/upgrades/level_up_panel.hpp"
#include "tools/bot/screen_reading.hpp"
#include "tutorial/tutorial_controller.hpp"

namespace moraine {

namespace {

constexpr double Look = 0.5;             // between two looks of a check
constexpr double RestartChance = 0.003;  // of each act
constexpr std::size_t ErrorsKept = 20;
constexpr std::string_view Scribbles[] = {"", "ok", "Лучше всех!", "no\nthanks", "星5つ"};

}  // namespace

Monkey::Monkey(MonkeyOptions options)
    : _options(std::move(options)), _random(_options.Seed), _errors([this](const engine::LogLine& line) {
          const std::scoped_lock lock(_errorsMutex);
          std::string error = line.Stack.empty() ? line.Text : line.Text + "\n    at " + line.Stack;
          if (line.Level >= engine::LogLevel::Error && _record.Errors.size() < ErrorsKept &&
              std::ranges::find(_record.Errors, error) == _record.Errors.end()) {
              _record.Errors.push_back(std::move(error));
          }
      }) {}

Monkey::~Monkey() {
    Stop();
}

MonkeyRecord Monkey::Run() {
    Start();
    double nextCheck = _options.CheckEvery;
    while (Played() < _options.Seconds && _record.Failure.empty()) {
        Mischief();
        if (Played() >= nextCheck) {
            nextCheck = Played() + _options.CheckEvery;
            ++_record.Checks;
            if (std::string failure = Check(); !failure.empty()) {
                _record.Failure = fmt::format(
                    "Seed {}: after {:.1f} s of play and {} restarts, {} s brought no way on. {}. "
                    "moraine-bot --monkey --seeds {} replays it.",
                    _options.Seed, Played(), _record.Restarts, Grace, failure, _options.Seed);
            }
        }
    }
    _record.Seconds = Played();
    Stop();
    const std::scoped_lock lock(_errorsMutex);
    return _record;
}

void Monkey::Start() {
    GameOptions options;
    options.DataFolder = _options.DataFolder;
    options.Rebind = _options.Rebind;
    options.Seed = _options.Seed * 1000 + static_cast<std::uint64_t>(_record.Restarts);
    _game.emplace(options);
    _driver.emplace(*_game);
    _watch.emplace(*_game);
}

void Monkey::Stop() {
    if (_driver) {
        _played += _driver->Time();
    }
    _watch.reset();
    _driver.reset();
    _game.reset();
    _level = nullptr;
    _scene = Scene::NONE;
}

void Monkey::Mischief() {
    ++_record.Actions;
    WatchFights();
    if (std::bernoulli_distribution(RestartChance)(_random)) {
        Stop();
        ++_record.Restarts;
        Start();
        return;
    }
    const Scene scene = _driver->Status().Scene;
    _record.Homecomings += scene == Scene::Meta && _scene != Scene::Meta ? 1 : 0;
    _scene = scene;
    const std::vector<SeenButton> buttons = _driver->Buttons();
    const engine::Vec2 size(_game->Options().Size);
    const int act = Between(0, 99);
    if (act < 60 && !buttons.empty()) {
        const SeenButton& button = buttons[Between<std::size_t>(0, buttons.size() - 1)];
        _driver->Tap(button.Position);
        if (button.TakesText) {
            _driver->Type(std::string(Scribbles[Between<std::size_t>(0, std::size(Scribbles) - 1)]));
        }
    } else if (act < 70 && !buttons.empty()) {
        const engine::Vec2 place = buttons[Between<std::size_t>(0, buttons.size() - 1)].Position;
        for (int press = 0; press < 2; ++press) {
            _driver->Press(place);
            _driver->Release();
        }
    } else if (act < 78) {
        _driver->Tap({Between(0.0f, size.x), Between(0.0f, size.y)});
    } else if (act < 82) {
        _driver->Key(engine::KeyCode::Escape);
    } else if (act < 90) {
        _driver->Step(Between(0.5, 5.0));
    }
    _driver->Step(Between(0.0, 0.6));
}

// Through the pause window and the pause button, after closing whatever popup covers them, as a player would.
void Monkey::Unpause() {
    constexpr int Tries = 6;
    for (int tried = 0; tried < Tries; ++tried) {
        const MoraineCoreSceneController* scene = _watch->CoreScene();
        const GameStatus status = _driver->Status();
        const bool pauseWindow =
            std::ranges::find(status.Windows, Window::KarstSettingsPanel) != status.Windows.end();
        if (!scene || (!scene->IsPause() && !pauseWindow)) {
            return;
        }
        const std::vector<SeenButton> buttons = _driver->Buttons();
        const auto popup = std::ranges::find_if(buttons, [&](const SeenButton& button) {
            return IsOnPopup(button, status.Panels) && !IsWayOut(button);
        });
        const SeenButton* resume = nullptr;
        for (const SeenButton& button : buttons) {
            resume = BelongsTo(button, "KarstSettingsPanel") && NameHas(button, "resume") ? &button : resume;
        }
        if (popup != buttons.end()) {
            _driver->Tap(popup->Position);
        } else if (pauseWindow && resume) {
            _driver->Tap(resume->Position);
        } else if (const SeenButton* pause = FindWithin(buttons, "PauseButton"); pause && scene->IsPause()) {
            _driver->Tap(pause->Position);
        }
        _driver->Step(Look);
    }
}

std::string Monkey::Check() {
    Unpause();
    const int changes = _battleChanges;
    for (double waited = 0; waited < Grace; waited += Look) {
        WatchFights();
        if (_battleChanges != changes || OffersAWayOn()) {
            return {};
        }
        _driver->Step(Look);
    }
    const MoraineCoreSceneController* scene = _watch->CoreScene();
    const MoraineLevelData* level = _watch->Level();
    return fmt::format("{}{}, game speed {}, battle state {}", scene && scene->IsPause() ? "Paused, " : "",
                       DescribeScreen(_driver->Status(), _driver->Buttons()),
                       level ? level->TimeConfig.TimeMultiplier() : 0.0f,
                       _watch->Battle() ? engine::EnumName(_watch->Battle()->BattleState()) : "none");
}

// A way on is a control that a finger can reach: a roll button, a button of a window or a popup, the home
// screen's play button and tabs, the consent window, or the screen itself when the rank-up panel waits for a
// tap anywhere. A tutorial that merely shows is none. One that holds the input, or waits for a tap, is
// answered as a player would, by pressing what it lets through or tapping the screen, and is a way on only
// once that has let the player go: what it lets through may bring nothing, and tapping may only start the
// next. A fight that goes on is a way on too, but the controls that stay on screen through one are not.
bool Monkey::OffersAWayOn() {
    const GameStatus status = _driver->Status();
    if (status.Loading) {
        return false;
    }
    const auto& tutorial = _game->Services().Get<TutorialController>();
    if (status.Tutorial &&
        (tutorial.WaitsForTap() || !_game->Services().Get<IInputController>().GetInputEnabled())) {
        AnswerTutorial(tutorial.WaitsForTap());
        return false;
    }
    if (const auto* rankUp = _game->Services().Get<IViewManager>().Get<LevelUpPanel>(UiPanel::LevelUpPanel);
        rankUp && rankUp->WaitsForTap()) {
        return true;
    }
    const bool fighting = std::ranges::find(status.Windows, Window::BattleWindow) != status.Windows.end();
    return std::ranges::any_of(_driver->Buttons(), [&](const SeenButton& button) {
        return BelongsTo(button, "DicePanel/RollButton") || IsOnWindow(button, status.Windows) ||
               (!fighting && IsOnPopup(button, status.Panels)) ||
               (status.Scene == Scene::Meta &&
                (BelongsTo(button, "PlayButton") || BelongsTo(button, "MetaBottomPanel"))) ||
               status.Scene == Scene::NONE;
    });
}

// What a tutorial lets through is its target; the speed, pause and settings buttons change nothing of it.
void Monkey::AnswerTutorial(bool tap) {
    const engine::Vec2 size(_game->Options().Size);
    if (tap) {
        _driver->Tap(size * engine::Vec2(0.5f, 0.3f));
        return;
    }
    std::vector<SeenButton> targets = _driver->Buttons();
    std::erase_if(targets, [](const SeenButton& button) { return IsControl(button); });
    if (!targets.empty()) {
        _driver->Tap(targets[Between<std::size_t>(0, targets.size() - 1)].Position);
    }
}

void Monkey::WatchFights() {
    MoraineCoreSceneController* scene = _watch->CoreScene();
    if (scene && scene != _level.Get()) {
        _level = scene;
        _watchingFights = false;
    }
    if (BattleSystem* battle = scene ? scene->GetSystem<BattleSystem>() : nullptr;
        battle && !_watchingFights) {
        _watchingFights = true;
        battle->StateChanged.Subscribe(_subscriptions, [this](BattleState state) {
            ++_battleChanges;
            _record.Fights += state == BattleState::SpawnEnemies ? 1 : 0;
        });
    }
}

template <class Number>
Number Monkey::Between(Number low, Number high) {
    if constexpr (std::is_integral_v<Number>) {
        return std::uniform_int_distribution<Number>(low, high)(_random);
    } else {
        return std::uniform_real_distribution<Number>(low, high)(_random);
    }
}

}  // namespace moraine
