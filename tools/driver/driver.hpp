#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/application.hpp"
#include "engine/app/frame_pacer.hpp"
#include "engine/input/input.hpp"
#include "presentation/views/view_ids.hpp"
#include "tools/driver/inspection.hpp"

namespace moraine {

struct GameStatus {
    moraine::Scene Scene = moraine::Scene::NONE;
    bool Loading = false;
    std::vector<Window> Windows;
    std::vector<UiPanel> Panels;
    bool Tutorial = false;
    int Errors = 0;
};

// Milliseconds.
struct Percentiles {
    double P50 = 0;
    double P99 = 0;
    double Max = 0;
};

struct FrameStats {
    int Frames = 0;
    Percentiles Update;
    Percentiles Draw;
    int DrawCalls = 0;  // the most in one frame
    int Objects = 0;
    int Tweens = 0;
    int Tasks = 0;
};

// Plays a game as a finger would, in frames of 1/60 s, drawing each if the game's output is `Offscreen`.
// Places are window pixels from the top left. What cannot be done throws.
class Driver {
public:
    static constexpr int FramesPerSecond = 60;

    explicit Driver(engine::Application& game) : _game(game) {}

    // Seconds of play so far.
    double Time() const { return _time; }
    void Frames(int count = 1);
    void Step(double seconds);

    GameStatus Status() const;
    std::vector<SeenButton> Buttons() const;
    std::vector<SeenText> Texts() const;
    // The reachable button with that path, or else the first whose path starts with it.
    std::optional<SeenButton> FindButton(std::string_view path) const;
    // Steps until `FindButton` finds one.
    SeenButton Until(std::string_view path, double seconds = 60);

    // Press, 0.1 s, release, three frames.
    void Tap(std::string_view path);
    void Tap(engine::Vec2 place);
    // One frame each.
    void Press(engine::Vec2 place);
    void Move(engine::Vec2 place);
    void Release();
    void Type(std::string text);
    void Key(engine::KeyCode key);

    void Shot(const std::filesystem::path& file) { _game.SaveScreenshot(file); }
    // Of the frames since the last call.
    FrameStats TakeStats();

private:
    void Frame();
    void Point(engine::InputEvent::Kind kind, engine::Vec2 place);

    engine::Application& _game;
    engine::FramePacer _pacer;
    double _time = 0;
    engine::Vec2 _pointer{0};
    std::vector<float> _updateTimes;
    std::vector<float> _drawTimes;
    int _mostDrawCalls = 0;
};

}  // namespace moraine
