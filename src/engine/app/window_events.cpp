/*
 * Turns SDL's event queue into input for the engine. Each call first brings SDL's text input in
 * line with what Input wants, then drains the queue: quitting and focus changes go to the world,
 * the rest pass through Translate to Input, and events without a translation are dropped. The
 * touch flag and the screen's size are refreshed last.
 */
#include "engine/app/window_events.hpp"

#include <algorithm>
#include <array>

#include <SDL.h>

#include "engine/app/display.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/world.hpp"

namespace engine {

namespace {

using enum InputEvent::Kind;

// Both Enter keys become Return. A key that is not listed gives no key event, though the
// characters it types still arrive as SDL_TEXTINPUT.
constexpr std::pair<SDL_Keycode, KeyCode> Keys[] = {
    {SDLK_BACKSPACE, KeyCode::Backspace}, {SDLK_TAB, KeyCode::Tab},
    {SDLK_RETURN, KeyCode::Return},       {SDLK_KP_ENTER, KeyCode::Return},
    {SDLK_ESCAPE, KeyCode::Escape},       {SDLK_SPACE, KeyCode::Space},
    {SDLK_DELETE, KeyCode::Delete},       {SDLK_LEFT, KeyCode::Left},
    {SDLK_RIGHT, KeyCode::Right},         {SDLK_UP, KeyCode::Up},
    {SDLK_DOWN, KeyCode::Down},           {SDLK_F12, KeyCode::F12},
};
// The position here is the button number that Input receives: left 0, right 1, middle 2.
constexpr std::array Buttons = {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};

std::optional<InputEvent> FromKey(const SDL_KeyboardEvent& event) {
    const auto* key = std::ranges::find(Keys, event.keysym.sym, &std::pair<SDL_Keycode, KeyCode>::first);
    if (key == std::end(Keys)) {
        return std::nullopt;
    }
    return InputEvent{.Type = event.state == SDL_PRESSED ? KeyDown : KeyUp, .Key = key->second};
}

// SDL reports the first finger as a mouse too.
std::optional<InputEvent> Translate(const SDL_Event& event, const Display& display) {
    // Half a point is added to aim at the middle of the point. At two pixels to a point, x = 10
    // covers pixels 20 to 22 and becomes 21.
    const auto at = [&display](int x, int y) {
        return Screen::Current().FromWindow((Vec2(x, y) + 0.5f) * display.PixelsPerPoint());
    };
    switch (event.type) {
        // The last field marks motion that SDL made up from a finger, so that Input can tell it
        // from a real mouse.
        case SDL_MOUSEMOTION:
            return InputEvent{PointerMove, at(event.motion.x, event.motion.y), 0,
                              event.motion.which == SDL_TOUCH_MOUSEID};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (const auto button = std::ranges::find(Buttons, event.button.button);
                button != Buttons.end()) {
                return InputEvent{event.button.state == SDL_PRESSED ? PointerDown : PointerUp,
                                  at(event.button.x, event.button.y),
                                  static_cast<int>(button - Buttons.begin()),
                                  event.button.which == SDL_TOUCH_MOUSEID};
            }
            return std::nullopt;
        case SDL_MOUSEWHEEL:
            return InputEvent{Scroll, {event.wheel.preciseX, event.wheel.preciseY}};
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return FromKey(event.key);
        case SDL_TEXTINPUT:
            return InputEvent{.Type = Text, .Text = event.text.text};
        default:
            return std::nullopt;
    }
}

bool IsFocusChange(const SDL_Event& event) {
    return event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                                             event.window.event == SDL_WINDOWEVENT_FOCUS_LOST);
}

}  // namespace

void PumpWindowEvents(const Display& display, World& world) {
    Input& input = Input::Current();
    // SDL is called only when its state differs from the wanted one, not on every frame.
    if (input.WantsText != (SDL_IsTextInputActive() == SDL_TRUE)) {
        input.WantsText ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) {
            world.RequestQuit();
        } else if (IsFocusChange(event)) {
            Guarded([&] { world.OnFocus.Raise(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED); });
        } else if (auto translated = Translate(event, display)) {
            input.Feed(std::move(*translated));
        }
    }
    input.TouchSupported = SDL_GetNumTouchDevices() > 0;
    Screen::Current().Resize(display.SizeInPixels());
}

}  // namespace engine
