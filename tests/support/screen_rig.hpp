#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/game.hpp"
#include "engine/core/log.hpp"
#include "foundation/settings.hpp"
#include "presentation/resources/resource_group.hpp"
#include "presentation/views/view_manager.hpp"
#include "tests/support/recording_platform.hpp"
#include "tools/driver/driver.hpp"

namespace moraine::test {

struct ScreenRigOptions {
    glm::ivec2 Size{540, 1200};
    std::string Language = "English";  // or "Japanese"
    moraine::Settings Settings;
    std::function<void(engine::Container&)> Rebind;  // binds replacements for the game's services
};

// The real game with a new user, its configuration and the common groups loaded, but with no scene, loading
// screen or consent: a place to open one window or panel, tap it and look at it.
//
//     for (const auto& look : ScreenRig::EveryLook()) {
//         ScreenRig rig(look);
//         rig.Views().Show(Window::SettingsPanel);
//         rig.Seconds(1);
//         EXPECT_THAT(rig.Review("settings"), IsEmpty());
//     }
class ScreenRig {
public:
    explicit ScreenRig(const ScreenRigOptions& options = {});

    // English and Japanese, each on a 9:20 and a 9:16 screen.
    static std::vector<ScreenRigOptions> EveryLook();

    template <class T>
    T& Get() {
        return Game.Services().Get<T>();
    }
    ViewManager& Views() { return Get<ViewManager>(); }
    // For what a scene would have loaded.
    void Load(const std::vector<ResourceGroup>& groups);
    engine::Prefab Template(const std::string& name) const;

    void Frames(int count = 1) { Driver.Frames(count); }
    void Seconds(double seconds) { Driver.Step(seconds); }
    // Steps until the task has ended, and throws its failure.
    void Await(const engine::Task<>& task);

    // The first node, active or not, at the end of these names; "Panel/Title" also finds "Panel/Body/Title".
    engine::Node* TryFind(std::string_view path);
    engine::Node& Find(std::string_view path);
    std::string TextOf(std::string_view path);

    // Taps the middle of that node, whatever lies over it.
    void Tap(std::string_view path);
    void Press(engine::Vec2 windowPoint) { Driver.Press(windowPoint); }
    void Move(engine::Vec2 windowPoint) { Driver.Move(windowPoint); }
    void Release() { Driver.Release(); }

    // The visible texts that do not fit or that leave the screen. If the environment's MORAINE_SHOTS names a
    // folder, also saves a screenshot there as NAME_LANGUAGE_HEIGHT.png.
    std::vector<std::string> Review(const std::string& name);

    std::vector<std::string> Errors;  // error lines and failed tasks since the rig was ready
    RecordingPlatform Platform;

private:
    GameOptions MakeGameOptions();

    ScreenRigOptions _options;
    engine::LogHook _errorHook;
    engine::Scope _scope;

public:
    moraine::Game Game;
    moraine::Driver Driver{Game};
};

}  // namespace moraine::test
