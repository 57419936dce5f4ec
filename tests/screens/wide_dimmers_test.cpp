#include <functional>

#include <gmock/gmock.h>

#include "engine/platform/preferences.hpp"
#include "tests/support/level_rig.hpp"
#include "tutorial/tutorial_activity.hpp"

namespace moraine::test {
namespace {

// How bright the bars beside the canvas of a window of 1200x800 are: the sum of the colours at a few places.
int BarsBrightness(const engine::Pixels& frame) {
    int sum = 0;
    for (const int x : {20, 200, 1000, 1180}) {
        for (const int y : {100, 400, 700}) {
            const auto at = static_cast<std::size_t>((y * frame.Width + x) * 4);
            sum += frame.Rgba.at(at) + frame.Rgba.at(at + 1) + frame.Rgba.at(at + 2);
        }
    }
    return sum;
}

struct Dimmed {
    const char* Name;
    bool Tutorial;
    std::function<void(LevelRig&)> Open;
    double MostLeft = 0.5;  // of the bars' brightness
};

// Whatever dims a level dims the bars beside its canvas as well: the tutorial with its spotlight, the pause's
// shade, the backdrop behind a window, a popup's own, the card offer's and the rating window's.
TEST(WideDimmers, DimTheBarsBesideTheCanvas) {
    const Dimmed cases[] = {
        {"the tutorial", true,
         [](LevelRig& rig) {
             rig.Seconds(4.5);  // the welcome, which dims nothing, and the roll's step, which does
             ASSERT_TRUE(TutorialActivity::Current().IsTutorialActive);
         }},
        {"the pause, a light shade", false, [](LevelRig& rig) { rig.Tap("PauseButton/SafeArea/Button"); },
         0.85},
        {"the pause window", false, [](LevelRig& rig) { rig.Views().Show(Window::KarstSettingsPanel); }},
        {"the exit popup", false, [](LevelRig& rig) { rig.Views().Show(UiPanel::CoreSettingsPopup); }},
        {"the level-end window", false,
         [](LevelRig& rig) { rig.Views().Show(Window::CoreCompletedWindow, std::pair(false, true)); }},
        {"a card offer", false, [](LevelRig& rig) { rig.Views().Show(UiPanel::CardsPanel); }},
        {"the rating window", false, [](LevelRig& rig) { rig.Views().Show(Window::SurveyRateWindow); }},
    };
    for (const Dimmed& dimmed : cases) {
        SCOPED_TRACE(dimmed.Name);
        LevelRig rig({.Size = {1200, 800}, .Rebind = [&dimmed](engine::Container& services) {
                          services.Get<engine::Preferences>().SetInt("TutorialEnabled", dimmed.Tutorial);
                      }});
        rig.Start();
        rig.Seconds(1);
        const int bare = BarsBrightness(rig.Game.Capture());
        ASSERT_GT(bare, 12 * 3 * 60) << "the bars show the level's backdrop";
        dimmed.Open(rig);
        rig.Seconds(1.5);
        EXPECT_LT(BarsBrightness(rig.Game.Capture()), bare * dimmed.MostLeft);
    }
}

}  // namespace
}  // namespace moraine::test
