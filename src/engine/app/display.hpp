#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/device_info.hpp"
#include "engine/render/scene_drawer.hpp"

namespace engine {

// A window, or a surface like one that nobody sees, with the renderer that draws on it.
class Display {
public:
    // A portrait window that fits the screen. Throws if there is no display.
    Display(const std::string& title, const std::filesystem::path& iconFile);
    explicit Display(glm::ivec2 offscreenSize);

    Vec2 SizeInPixels() const;
    // Pixels to one of the points in which the system reports the pointer.
    Vec2 PixelsPerPoint() const;
    bool IsHidden() const;
    GraphicsInfo Graphics() const;

    // Returns the number of draw calls.
    int Draw(Node& root) { return _drawer->Draw(root); }
    // What has been drawn and not yet presented.
    Pixels ReadPixels() const;
    void Present();
    // Whether presenting waits for the display's refresh. A surface that nobody sees never waits.
    void SetVSync(bool on);

private:
    // Starts SDL's video system, which then runs until the process ends.
    struct Video {
        explicit Video(bool offscreen);
        Video(const Video&) = delete;
        ~Video();

        const bool Offscreen;
    };

    void Open(const std::string& title, glm::ivec2 size, unsigned windowFlags);

    Video _video;
    SdlPtr<SDL_Window> _window;
    SdlPtr<SDL_Renderer> _renderer;
    std::optional<SceneDrawer> _drawer;
};

void WritePng(const Pixels& pixels, const std::filesystem::path& file);

}  // namespace engine
