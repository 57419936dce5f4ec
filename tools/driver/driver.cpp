/*
 * Plays the game frame by frame and feeds it input. The input methods feed their events first and
 * then run frames, so that the game has time to react before the caller looks again. All frames go
 * through Frame, which advances the clock, updates the game, draws if the output asks for it and
 * collects the timings that TakeStats hands out. Paths are looked up in a fresh listing of the
 * scene, and places go through Point, which converts them from window pixels.
 */
#include "tools/driver/driver.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <fmt/core.h>

#include "engine/animation/timeline.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scheduler.hpp"
#include "engine/core/worker.hpp"
#include "engine/render/screen.hpp"
#include "presentation/loading/loader_controller.hpp"
#include "presentation/scenes/i_scene_manager.hpp"
#include "presentation/views/view_manager.hpp"
#include "tutorial/tutorial_activity.hpp"

namespace moraine {

namespace {

using Kind = engine::InputEvent::Kind;

constexpr double FrameSeconds = 1.0 / Driver::FramesPerSecond;
constexpr double PressSeconds = 0.1;
constexpr int FramesAfterRelease = 3;

template <class Action>
float MillisecondsOf(Action action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Takes a copy because it sorts. With 200 times it picks the indexes 100, 198 and 199; with 4 it
// picks 2, 3 and 3, so in a short run P99 equals Max.
Percentiles PercentilesOf(std::vector<float> times) {
    if (times.empty()) {
        return {};
    }
    std::ranges::sort(times);
    return {times[times.size() / 2], times[times.size() * 99 / 100], times.back()};
}

}  // namespace

void Driver::Frame() {
    double seconds = FrameSeconds;
    if (_game.Options().RealTime) {
        // In real time a frame lasts as long as the pacer says, but counts for LongestFrame at
        // most, so play time may fall behind the clock on the wall.
        seconds = std::min(_pacer.Wait(FramesPerSecond), engine::World::LongestFrame);
    } else {
        engine::WaitForWorkers();  // here, so that the wait is not timed
    }
    _time += seconds;
    _updateTimes.push_back(MillisecondsOf([&] { _game.Step(seconds); }));
    if (_game.Options().Shown != engine::ApplicationOptions::Output::OnDemand) {
        _drawTimes.push_back(
            MillisecondsOf([&] { _mostDrawCalls = std::max(_mostDrawCalls, _game.Draw()); }));
    }
}

void Driver::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        Frame();
    }
}

void Driver::Step(double seconds) {
    // The margin of a hundredth of a frame absorbs the rounding of the summed frame times.
    // Step(0.1) aims at about 0.0998 and stops after six frames, where a sum just under 0.1 would
    // otherwise cost a seventh. A part of a frame is played as a whole one: Step(0.01) runs one.
    for (const double end = _time + seconds - FrameSeconds / 100; _time < end;) {
        Frame();
    }
}

GameStatus Driver::Status() const {
    engine::Container& services = _game.Services();
    const auto& views = services.Get<ViewManager>();
    return {.Scene = services.Get<ISceneManager>().CurrentScene(),
            .Loading = services.Get<LoaderController>().IsShowed(),
            .Windows = views.ListedWindows(),
            .Panels = views.ListedPanels(),
            .Tutorial = TutorialActivity::Current().IsTutorialActive,
            .Errors = engine::Log::ErrorCount()};
}

std::vector<SeenButton> Driver::Buttons() const {
    return ReachableButtons(_game.GetWorld().Root());
}

std::vector<SeenText> Driver::Texts() const {
    return VisibleTexts(_game.GetWorld().Root());
}

std::optional<SeenButton> Driver::FindButton(std::string_view path) const {
    const std::vector<SeenButton> buttons = Buttons();
    // The exact match is sought through the whole list first, so "Shop/Buy" is not lost to a
    // "Shop/BuyAll" that comes before it.
    auto found = std::ranges::find(buttons, path, &SeenButton::Path);
    if (found == buttons.end()) {
        found = std::ranges::find_if(
            buttons, [path](const SeenButton& button) { return button.Path.starts_with(path); });
    }
    return found == buttons.end() ? std::nullopt : std::optional(*found);
}

SeenButton Driver::Until(std::string_view path, double seconds) {
    // Looks before the first frame and again after the last, so a button that is already there
    // costs no time, and zero seconds means one look.
    for (const double end = _time + seconds - FrameSeconds / 100;; Frame()) {
        if (auto button = FindButton(path)) {
            return *button;
        }
        if (_time >= end) {
            throw std::runtime_error(fmt::format("No button {} became reachable within {} s", path, seconds));
        }
    }
}

void Driver::Tap(std::string_view path) {
    const auto button = FindButton(path);
    if (!button) {
        throw std::runtime_error(fmt::format("No button {} is reachable", path));
    }
    Tap(button->Position);
}

void Driver::Tap(engine::Vec2 place) {
    // The place stays fixed during the press, even if the button under it moves.
    Point(Kind::PointerDown, place);
    Step(PressSeconds);
    Point(Kind::PointerUp, place);
    Frames(FramesAfterRelease);
}

void Driver::Press(engine::Vec2 place) {
    Point(Kind::PointerDown, place);
    Frame();
}

void Driver::Move(engine::Vec2 place) {
    Point(Kind::PointerMove, place);
    Frame();
}

void Driver::Release() {
    // Lets go where the pointer was last put by a press, a move or a tap.
    Point(Kind::PointerUp, _pointer);
    Frame();
}

void Driver::Type(std::string text) {
    engine::Input::Current().Feed({.Type = Kind::Text, .Text = std::move(text)});
    Frame();
}

void Driver::Key(engine::KeyCode key) {
    engine::Input::Current().Feed({.Type = Kind::KeyDown, .Key = key});
    // Both events are fed before the frame runs, so the key goes down and up within one frame.
    engine::Input::Current().Feed({.Type = Kind::KeyUp, .Key = key});
    Frame();
}

void Driver::Point(Kind kind, engine::Vec2 place) {
    // Kept in window pixels, because Release passes it through here again and the conversion must
    // happen once.
    _pointer = place;
    engine::Input::Current().Feed({kind, engine::Screen::Current().FromWindow(place)});
}

FrameStats Driver::TakeStats() {
    // Braced initializers run in order, so the frames are counted before the next line empties the
    // list. Objects, tweens and tasks are the counts at this moment, not over the frames.
    return {.Frames = static_cast<int>(_updateTimes.size()),
            .Update = PercentilesOf(std::exchange(_updateTimes, {})),
            .Draw = PercentilesOf(std::exchange(_drawTimes, {})),
            .DrawCalls = std::exchange(_mostDrawCalls, 0),
            .Objects = _game.GetWorld().ObjectCount(),
            .Tweens = engine::Tweener::Current().Count(),
            .Tasks = engine::Scheduler::Current().TaskCount()};
}

}  // namespace moraine
