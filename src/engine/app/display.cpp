#include "engine/app/display.hpp"

#include <algorithm>
#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_opengl.h>

#include "engine/core/log.hpp"

namespace engine {

namespace {

constexpr glm::ivec2 SmallestWindow{180, 320};
constexpr const char* NoDisplay = "There is no display: start the game from an X11 or Wayland desktop";

// As tall as the desktop allows, and 9:16 rather than tiny on a low one.
glm::ivec2 FittingSize() {
    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const int height = std::clamp(desktop.h * 9 / 10, SmallestWindow.y, 1600);
    const int width = std::clamp(440, height * 9 / 20, height * 9 / 16);
    return {std::min(width, desktop.w), height};
}

bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

std::string GlText(GLenum name) {
    const auto get = reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* text = get && SDL_GL_GetCurrentContext() ? get(name) : nullptr;
    return text ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace

Display::Video::Video(bool offscreen) : Offscreen(offscreen) {
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    const bool driverIsChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    const bool x11 = IsSet("DISPLAY");
    const bool wayland = IsSet("WAYLAND_DISPLAY");
    if (!driverIsChosen && !x11 && !wayland) {
        throw std::runtime_error(NoDisplay);
    }
    // Probing a kind of desktop that is not there prints errors of its own before ours.
    if (!driverIsChosen && x11 != wayland) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 ? "x11" : "wayland");
    }
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        ThrowSdlError("There is no display");
    }
    // Without a display, SDL falls back on drivers that show nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!driverIsChosen && (driver == "offscreen" || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(NoDisplay);
    }
    SDL_StopTextInput();
    // Held once more, so that closing a window never unloads the GL drivers: see the destructor.
    SDL_GL_LoadLibrary(nullptr);
}

// The video system stays up until the process ends. Each start of it loads the GL drivers afresh, and they
// do not give back all that they took when it stops, so a process that opens one window after another would
// leak with every one.
Display::Video::~Video() = default;

Display::Display(const std::string& title, const std::filesystem::path& iconFile) : _video(false) {
    Open(title, FittingSize(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(_window.get(), SmallestWindow.x, SmallestWindow.y);
    if (const SdlPtr<SDL_Surface> icon{IMG_Load(iconFile.c_str())}) {
        SDL_SetWindowIcon(_window.get(), icon.get());
    }
    SDL_ShowWindow(_window.get());
}

Display::Display(glm::ivec2 offscreenSize) : _video(true) {
    Open({}, offscreenSize, 0);
}

void Display::Open(const std::string& title, glm::ivec2 size, unsigned windowFlags) {
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                   size.y, windowFlags | SDL_WINDOW_HIDDEN));
    if (!_window) {
        ThrowSdlError("Cannot open a window");
    }
    _renderer.reset(SDL_CreateRenderer(_window.get(), -1, _video.Offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC));
    if (!_renderer) {
        ThrowSdlError("Cannot draw");
    }
    _drawer.emplace(*_renderer);
}

void Display::SetVSync(bool on) {
    if (!_video.Offscreen && SDL_RenderSetVSync(_renderer.get(), on ? 1 : 0) != 0) {
        Log::Warning(std::string("Cannot change vertical sync: ") + SDL_GetError());
    }
}

Vec2 Display::SizeInPixels() const {
    glm::ivec2 size{1};
    SDL_GetRendererOutputSize(_renderer.get(), &size.x, &size.y);
    return size;
}

Vec2 Display::PixelsPerPoint() const {
    glm::ivec2 points{1};
    SDL_GetWindowSize(_window.get(), &points.x, &points.y);
    return SizeInPixels() / Vec2(points);
}

bool Display::IsHidden() const {
    return !_video.Offscreen &&
           (SDL_GetWindowFlags(_window.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0;
}

GraphicsInfo Display::Graphics() const {
    SDL_RendererInfo info{.name = ""};
    SDL_GetRendererInfo(_renderer.get(), &info);
    return {GlText(GL_RENDERER),
            info.name,
            GlText(GL_VENDOR),
            GlText(GL_VERSION),
            info.max_texture_width,
            1,
            "Full"};
}

Pixels Display::ReadPixels() const {
    const glm::ivec2 size = SizeInPixels();
    Pixels pixels{size.x, size.y, std::vector<std::uint8_t>(size.x * size.y * 4)};
    if (SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.Rgba.data(),
                             size.x * 4) != 0) {
        ThrowSdlError("Cannot read the screen");
    }
    for (std::size_t alpha = 3; alpha < pixels.Rgba.size(); alpha += 4) {
        pixels.Rgba[alpha] = 255;
    }
    return pixels;
}

void Display::Present() {
    if (_video.Offscreen) {
        // Nothing would wait for the picture otherwise, and the time that it takes would go unmeasured.
        const SDL_Rect corner{0, 0, 1, 1};
        std::uint32_t pixel = 0;
        SDL_RenderReadPixels(_renderer.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    }
    SDL_RenderPresent(_renderer.get());
}

void WritePng(const Pixels& pixels, const std::filesystem::path& file) {
    const SdlPtr<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.Rgba.data()), pixels.Width,
                                           pixels.Height, 32, pixels.Width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        ThrowSdlError(("Cannot write " + file.string()).c_str());
    }
}

}  // namespace engine
