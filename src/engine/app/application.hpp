#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/sprite.hpp"
#include "engine/scene/world.hpp"

namespace engine {

class AudioMixer;
class Catalogue;
class DesktopPlatform;
class Display;

// `content/` beside the running program.
std::filesystem::path DefaultContentFolder();

struct ApplicationOptions {
    enum class Output {
        Window,     // with sound and the player's input
        Offscreen,  // ready to draw every frame
        OnDemand,   // no graphics at all until something is drawn
    };

    Output Shown = Output::OnDemand;
    glm::ivec2 Size{540, 1200};  // without a window
    std::string Title;
    std::filesystem::path ContentFolder = DefaultContentFolder();
    std::filesystem::path DataFolder;   // empty: the user's
    std::optional<std::uint64_t> Seed;  // none: from the system
    bool RealTime = false;              // otherwise every clock follows the frames
};

// A world with all that it needs from outside. It binds `Clock`, `Platform`, `Preferences`, `Catalogue` and
// `AudioMixer`.
class Application : Scope {
public:
    // Throws, with a line fit for the player, when content, data folder or display cannot be had.
    explicit Application(const ApplicationOptions& options);
    ~Application();

    const ApplicationOptions& Options() const { return _options; }
    World& GetWorld() { return *_world; }
    Container& Services() { return _world->Services(); }

    // One frame, without drawing. Unless in real time, work on other threads ends first.
    void Step(double seconds);
    // Returns the number of draw calls.
    int Draw();
    // Draws the frame into memory, or into a PNG.
    Pixels Capture();
    void SaveScreenshot(const std::filesystem::path& file);

    // Plays in the window until it is closed or the game asks to quit.
    void Run();

private:
    Display& GetDisplay();
    void BindServices();
    void FitTexturesToScreen();

    ApplicationOptions _options;
    std::unique_ptr<Clock> _clock;
    std::unique_ptr<DesktopPlatform> _platform;
    std::unique_ptr<Catalogue> _catalogue;
    std::unique_ptr<Display> _display;
    std::unique_ptr<AudioMixer> _mixer;
    std::unique_ptr<World> _world;
    std::vector<std::string> _requestedCaptures;
};

}  // namespace engine
