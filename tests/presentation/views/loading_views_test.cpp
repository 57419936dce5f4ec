/*
 * Drives the loading screen through LoaderController and SceneManager, and its progress bar and
 * background scaler directly. Tests on the shared fixture use the real loader with simple
 * replacement scenes; each starts a load, advances the rig's time past the opening animation, then
 * reads texts, nodes and preferences. The consent and layout tests build their own ScreenRig
 * because they need particular settings or looks.
 */
#include "engine/assets/catalogue.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/ui/slider.hpp"
#include "presentation/loading/loader_background_scaler.hpp"
#include "presentation/loading/progress_bar.hpp"
#include "tests/presentation/views/stand_in_views.hpp"

namespace moraine::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using LoadingScreen = StandInViewsTest;

TEST_F(LoadingScreen, TheStartPictureIsNotLastTimes) {
    // Index 0 is stored as the last picture shown, so the new choice must be 1 or 2. The screen
    // writes its choice back under the same key, which is where the test reads it.
    rig.Platform.Prefs().SetInt("PrevStartImageIndex", 0);
    loader.StartLoading(Scene::Meta);
    rig.Seconds(1);
    EXPECT_THAT(rig.Platform.Prefs().GetInt("PrevStartImageIndex"), testing::AnyOf(1, 2));
}

TEST_F(LoadingScreen, TheBarSkipsSmallStepsAndNeverGoesBack) {
    loader.StartLoading(Scene::Meta);
    rig.Seconds(1);
    // From 0.5 to 0.505 is too small a step, so the text stays at 50%, and 0.4 is refused because
    // it goes back. The last step, from 0.995 to 1, is just as small but must get through, or the
    // bar would never read 100%.
    const std::pair<float, const char*> steps[] = {{0.005f, "0%"}, {0.5f, "50%"},     {0.505f, "50%"},
                                                   {0.4f, "50%"},  {0.995f, "99.5%"}, {1, "100%"}};
    for (const auto& [progress, shown] : steps) {
        loader.SetProgress(progress);
        EXPECT_EQ(rig.TextOf("ProgressBar/Percent"), shown) << progress;
    }
    // The text is checked right after each call, but the slider is given 0.3 s to arrive at its
    // end.
    rig.Seconds(0.3);
    EXPECT_EQ(rig.Find("ProgressBar").RequireComponent<engine::Slider>().Value(), 1);

    auto& bar = rig.Find("ProgressBar").RequireComponent<ProgressBar>();
    // The reset lets the bar start again below 1. After it, 0.5 is taken and 0.3 is ignored, so
    // the rule against going back holds for SetAccuratePercent too.
    bar.ResetProgress();
    bar.SetAccuratePercent(0.5f);
    bar.SetAccuratePercent(0.3f);
    EXPECT_EQ(bar.CurrentProgress(), 0.5f);
}

TEST_F(LoadingScreen, EveryTipIsShownBeforeOneRepeats) {
    loader.StartLoading(Scene::Meta);
    rig.Seconds(1);
    std::set<std::string> tips;
    for (int i = 0; i < 6; ++i) {
        tips.insert(rig.TextOf("ProgressBar/Tip"));
        // Just over five seconds, so that each pass reads the next tip. A single repeat among the
        // six readings would leave at most five entries in the set.
        rig.Seconds(5.05);
    }
    EXPECT_EQ(tips.size(), 6u);
}

TEST_F(LoadingScreen, EachWayIntoOrOutOfALevelShowsTheNextHint) {
    for (const auto& [scene, hint] : {std::pair(Scene::Core, "Hint1"), std::pair(Scene::Meta, "Hint2")}) {
        scenes.SwitchScene(scene);
        // At 0.4 s the loading screen is still up and its hint can be read. The 2 s at the end of
        // the pass let the switch finish, so that the next one is not dropped as a second request.
        rig.Seconds(0.4);
        EXPECT_TRUE(rig.Find(hint).IsActiveInHierarchy());
        EXPECT_FALSE(rig.Find("Hint3").IsActiveInHierarchy());
        rig.Seconds(2);
    }
}

TEST_F(LoadingScreen, ThePacksViewShowsItsCaptionInPlaceOfThePercentage) {
    loader.StartLoading(Scene::Meta);
    rig.Seconds(1);
    loader.ShowPacksLoading();
    rig.Frames(3);
    EXPECT_TRUE(rig.Find("DownloadText").IsActiveInHierarchy());
    EXPECT_FALSE(rig.Find("Percent").IsActiveInHierarchy());
    // The packs view is closed before the loader itself, and the screen must then go away without
    // an error.
    loader.HidePacksLoading();
    loader.HideLoader();
    rig.Seconds(1);
    EXPECT_FALSE(loader.IsShowed());
    EXPECT_THAT(rig.Errors, IsEmpty());
}

TEST_F(LoadingScreen, AScreenWithoutHintsOrStylesShowsNoneAndStillWorks) {
    engine::Catalogue& content = engine::Catalogue::Current();
    // The original document has to be kept under a second name first. The next call replaces
    // Loader with a variant built on ShippedLoader, and without the copy there would be nothing to
    // build on.
    content.Add(engine::AssetKind::Template, "gui_loader", "ShippedLoader",
                engine::Require<engine::TemplateAsset>("Loader")->Document.Dump());
    content.Add(engine::AssetKind::Template, "gui_loader", "Loader",
                R"({"Template": "ShippedLoader", "Overrides": {
        "ProgressBar": {"Components": {"ProgressBar": {"_localeText": "No_such_hint_"}}},
        "KarstLoaderWindow": {"Components": {"KarstLoaderWindow": {"_hints": []}}},
        "CrossSceneLoaderWindow": {"Components": {"CrossSceneLoaderWindow": {"_params": []}}}}})");
    Open(Scene::Meta);
    // Goes to a level, back home, and home a second time. Each start must succeed within a second
    // with no hint, tip or style to pick from, so picking from an empty list must not fail or
    // wait.
    for (const Scene scene : {Scene::Core, Scene::Meta, Scene::Meta}) {
        const engine::Task<> start = loader.StartLoading(scene);
        rig.Seconds(1);
        EXPECT_EQ(start.Status(), engine::TaskStatus::Succeeded);
        loader.HideLoader();
        rig.Seconds(1);
    }
    EXPECT_FALSE(loader.IsShowed());
    EXPECT_THAT(rig.Errors, IsEmpty());
}

TEST(LoaderBackground, IsOnlyEverEnlarged) {
    // Both factors are the screen's shape measured against 9:16. For 1080 by 2340 that is (2340 /
    // 1080) / (16 / 9) = 1.21875, and for the wider 1536 by 2048 it is (1536 / 2048) / (9 / 16) =
    // 4/3. A size of zero gives 1 and not a division by zero.
    EXPECT_FLOAT_EQ(LoaderBackgroundScaler::ScaleFor({1080, 2340}), 1.21875f);
    EXPECT_FLOAT_EQ(LoaderBackgroundScaler::ScaleFor({1536, 2048}), 4.0f / 3);
    EXPECT_EQ(LoaderBackgroundScaler::ScaleFor({0, 0}), 1);
}

TEST(Consent, IsAskedForOnceAndShowsOnlyLinksThatLeadSomewhere) {
    // Only the terms have a link, so the privacy button must be hidden.
    ScreenRig rig({.Settings = {.TermsUrl = "https://example.com/terms"}});
    int accepted = 0;
    rig.Get<LoaderController>().TryShowGDPR([&] { ++accepted; });
    rig.Seconds(0.2);
    EXPECT_FALSE(rig.Find("PrivacyButton").IsActiveSelf());
    rig.Tap("TermsButton");
    EXPECT_THAT(rig.Platform.OpenedUrls, ElementsAre("https://example.com/terms"));
    // Opening a link does not count as consent.
    EXPECT_EQ(accepted, 0);

    rig.Tap("AcceptButton");
    rig.Seconds(0.3);
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(rig.Platform.Prefs().GetString("AcceptPolicy"), "Accept");
    EXPECT_EQ(rig.TryFind("AcceptPolicy"), nullptr);
    // No time passes between this call and the check. With the consent already stored, the
    // callback must run at once and without the window.
    rig.Get<LoaderController>().TryShowGDPR([&] { ++accepted; });
    EXPECT_EQ(accepted, 2);
}

// Set MORAINE_SHOTS to a folder to get the pictures.
TEST(LoadingViews, EveryTextFitsInBothLanguagesAndShapes) {
    for (const ScreenRigOptions& look : ScreenRig::EveryLook()) {
        ScreenRigOptions options = look;
        // Both links are set so that both buttons appear and have their texts checked.
        options.Settings.PrivacyPolicyUrl = options.Settings.TermsUrl = "https://example.com";
        ScreenRig rig(options);
        const auto check = [&](const std::string& name) {
            // Waits for the opening animation to end, because texts measured while they move or
            // scale would give false results.
            rig.Seconds(1.3);
            EXPECT_THAT(rig.Review(name), IsEmpty());
        };
        auto& loader = rig.Get<LoaderController>();

        loader.StartLoading(Scene::Meta);
        rig.Seconds(0.6);
        loader.SetProgress(0.6f);
        check("start");
        loader.TryShowGDPR({});
        check("consent");
        rig.Tap("AcceptButton");
        for (const Scene scene : {Scene::Meta, Scene::Core}) {
            // The screen from the step before is still up. It is hidden and given time to go, so
            // that StartLoading builds a new one for the scene.
            loader.HideLoader();
            rig.Seconds(0.5);
            loader.StartLoading(scene);
            check("loading_" + engine::EnumName(scene));
        }
        EXPECT_THAT(rig.Errors, IsEmpty());
    }
}

}  // namespace
}  // namespace moraine::test
