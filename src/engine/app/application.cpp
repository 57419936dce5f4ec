/*
 * Builds a world together with its clock, platform, content and sound, and drives it frame by
 * frame. After construction, either Run loops until the world wants to quit, or a caller uses
 * Step, Draw and Capture itself. The display opens at first need, so on-demand output touches no
 * graphics until something is drawn. Screen and Input are reached through Current() and shared
 * with the rest of the engine.
 */
#include "engine/app/application.hpp"

#include <optional>
#include <random>

#include "engine/app/display.hpp"
#include "engine/app/frame_pacer.hpp"
#include "engine/app/window_events.hpp"
#include "engine/assets/catalogue.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/core/log.hpp"
#include "engine/core/worker.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/desktop_platform.hpp"
#include "engine/render/screen.hpp"

namespace engine {

namespace {

using Output = ApplicationOptions::Output;

std::uint64_t SystemSeed() {
    std::random_device device;
    // One draw fills the upper 32 bits and the other the lower. Widening comes before the shift,
    // since shifting a 32-bit value by 32 is undefined.
    return std::uint64_t{device()} << 32 | device();
}

std::unique_ptr<Clock> MakeClock(bool realTime) {
    if (realTime) {
        return std::make_unique<SystemClock>();
    }
    return std::make_unique<FrameClock>();
}

}  // namespace

std::filesystem::path DefaultContentFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content";
}

// Members are built in the order of their declaration: the catalogue needs the platform's data
// path, and the world comes after the clock that it refers to and so is destroyed before it.
Application::Application(const ApplicationOptions& options)
    : _options(options),
      _clock(MakeClock(options.RealTime)),
      _platform(std::make_unique<DesktopPlatform>(options.DataFolder.empty() ? DataFolder::DefaultPath()
                                                                             : options.DataFolder)),
      _catalogue(std::make_unique<Catalogue>(options.ContentFolder, _platform->DataPath() / "cache")),
      _mixer(std::make_unique<AudioMixer>()),
      _world(std::make_unique<World>(*_clock, options.Seed ? *options.Seed : SystemSeed())) {
    Screen& screen = Screen::Current();
    // On demand, the size comes from the options, because asking the display for it would open
    // one.
    screen.Resize(options.Shown == Output::OnDemand ? Vec2(options.Size) : GetDisplay().SizeInPixels());
    screen.OnCaptureRequested.Subscribe(
        *this, [this](std::string file) { _requestedCaptures.push_back(std::move(file)); });
    if (options.Shown != Output::OnDemand) {
        FitTexturesToScreen();
    }
    if (options.Shown == Output::Window) {
        _mixer->Connect(OpenAudioDevice());
    }
    Input::Current();  // listens from the first frame on
    BindServices();
}

Application::~Application() = default;

void Application::BindServices() {
    Container& services = Services();
    services.BindInstance<Clock>(*_clock);
    services.BindInstance<Platform>(*_platform);
    services.BindInstance(_platform->Prefs());
    services.BindInstance(*_catalogue);
    services.BindInstance(*_mixer);
}

void Application::FitTexturesToScreen() {
    _catalogue->SetTextureScale(TextureScaleFor(Screen::Current().PixelsPerUnit()));
}

Display& Application::GetDisplay() {
    if (!_display) {
        _display = _options.Shown == Output::Window
                       ? std::make_unique<Display>(_options.Title, _options.ContentFolder / "icon.png")
                       : std::make_unique<Display>(_options.Size);
        _platform->Graphics = _display->Graphics();
    }
    return *_display;
}

void Application::Step(double seconds) {
    if (!_options.RealTime) {
        WaitForWorkers();
    }
    _world->Step(seconds);
    // The list is emptied first, so a capture requested while these are written waits for the next
    // step and leaves the loop undisturbed.
    for (const std::string& file : std::exchange(_requestedCaptures, {})) {
        Guarded([&] { SaveScreenshot(file); });
    }
}

int Application::Draw() {
    const int drawCalls = GetDisplay().Draw(_world->Root());
    _display->Present();
    return drawCalls;
}

// Leaves the frame unpresented, as ReadPixels needs it.
Pixels Application::Capture() {
    GetDisplay().Draw(_world->Root());
    return _display->ReadPixels();
}

void Application::SaveScreenshot(const std::filesystem::path& file) {
    WritePng(Capture(), file);
}

void Application::Run() {
    FramePacer pacer;
    // Starts empty, so the first pass sets vertical sync whatever count is wanted.
    std::optional<int> vSyncCount;
    while (!_world->IsQuitRequested()) {
        if (const int wanted = Screen::Current().VSyncCount; wanted != vSyncCount) {
            GetDisplay().SetVSync(wanted > 0);
            vSyncCount = wanted;
        }
        const double seconds = pacer.Wait(Screen::Current().TargetFrameRate);
        PumpWindowEvents(GetDisplay(), *_world);
        // Follows the events, which may have resized the screen.
        FitTexturesToScreen();
        Step(seconds);
        if (!_display->IsHidden()) {
            Draw();
        }
    }
}

}  // namespace engine
