#pragma once

#include "engine/core/container.hpp"
#include "engine/core/event.hpp"
#include "engine/core/geometry.hpp"

namespace engine {

// The part of the window that shows the game: from 9:16 to 9:21, with bars around it in other windows.
// Screen points are its pixels from the bottom left, y up; window points are from the window's top left.
class Screen {
public:
    static constexpr Vec2 ReferenceSize{1080, 2400};

    static Screen& Current();

    Vec2 Size() const { return _viewport.Size; }
    // In canvas units: never less than the reference size on either axis.
    Vec2 CanvasSize() const { return Size() / PixelsPerUnit(); }
    float PixelsPerUnit() const;
    // What no notch or rounded corner covers, in screen points.
    Rect SafeArea() const;

    Vec2 WindowSize() const { return _windowSize; }
    // In window points.
    const Rect& Viewport() const { return _viewport; }
    Vec2 FromWindow(Vec2 windowPoint) const;
    Vec2 ToWindow(Vec2 screenPoint) const;

    void Resize(Vec2 windowSize);
    // In pixels.
    void SetSafeInsets(float top, float bottom);

    // Asks for the next frame drawn to be saved as a PNG.
    void Capture(std::string file) { OnCaptureRequested.Raise(std::move(file)); }

    int TargetFrameRate = 60;
    // Refreshes of the display that a presented frame waits for; 0 leaves the pacing to the frame cap alone.
    int VSyncCount = 1;
    Event<std::string> OnCaptureRequested;

private:
    Vec2 _windowSize{540, 1200};
    Rect _viewport{{0, 0}, {540, 1200}};
    float _topInset = 0;
    float _bottomInset = 0;
};

template <>
struct Provider<Screen> {
    static auto Make(Container&) {
        return std::shared_ptr<Screen>(&Screen::Current(), [](Screen*) {});
    }
};

}  // namespace engine
