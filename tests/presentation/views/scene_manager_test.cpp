/*
 * Follows a scene change from the request until the new scene is open. The loading screen covers
 * the game, the old scene leaves, the new one is created and shown, and that scene itself asks the
 * loader to uncover it. The tests record these steps as events, or interrupt them with repeated
 * requests, faults and destroyed nodes. Afterwards they check that scenes, windows, panels and the
 * loading screen agree with each other.
 */
#include "foundation/utils/event_aggregator.hpp"
#include "tests/presentation/views/stand_in_views.hpp"

namespace moraine::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using Scenes = StandInViewsTest;

TEST_F(Scenes, ASwitchRunsBehindTheLoadingScreenAndDropsASecondRequest) {
    Open(Scene::Meta);
    Note(loader.Showing, "loading");
    Note(scenes.SceneHidden, "left");
    Note(scenes.SceneShowing, "opening");
    Note(scenes.ScenePreShown, "built");
    Note(scenes.SceneShown, "opened");
    // This event carries no id, so Note cannot be used for it.
    loader.FullHidden.Subscribe(*this, [this] { events.push_back("uncovered"); });

    const engine::Task<> change = scenes.SwitchSceneAsync(Scene::Core);
    // A request made during a change is dropped, and its task is already finished, so whoever
    // awaits it does not hang.
    EXPECT_TRUE(scenes.SwitchSceneAsync(Scene::NONE).IsDone());
    rig.Seconds(0.45);
    // At 0.45 s the old scene is still current because the loading screen is not fully up. By 0.6
    // s the UI is locked behind it.
    EXPECT_EQ(scenes.CurrentScene(), Scene::Meta);
    rig.Seconds(0.15);
    EXPECT_FALSE(views.IsActive());
    rig.Seconds(1);
    EXPECT_EQ(change.Status(), engine::TaskStatus::Succeeded);
    // "uncovered" comes before "opened Core" because the scene's Show awaits EndLoad, so the scene
    // counts as shown only once the screen is gone.
    EXPECT_THAT(events, ElementsAre("loading Core", "left Meta", "opening Core", "built Core", "uncovered",
                                    "opened Core"));
    EXPECT_EQ(views.ListedPanels(), ViewConfig().GetNeededPanels(Scene::Core));
    EXPECT_TRUE(views.IsActive());

    Open(Scene::Meta);
    EXPECT_EQ(scenes.PreviousScene(), Scene::Core);
    // Meta, Core and Meta were opened in that order, and only the two visits to Meta are counted.
    EXPECT_EQ(scenes.WorldSceneShowCount(), 2u);
    EXPECT_EQ(views.ListedPanels(), ViewConfig().GetNeededPanels(Scene::Meta));
    EXPECT_EQ(rig.TryFind("Loader"), nullptr);
    EXPECT_THAT(rig.Errors, IsEmpty());
}

TEST_F(Scenes, LeavingASceneForgetsTheListenersOfTheBus) {
    Open(Scene::Meta);
    int heard = 0;
    EventAggregator::AddListener<int>(*this, [&heard](int) { ++heard; });
    EventAggregator::Invoke(1);
    Open(Scene::Core);
    // The bus is static and outlives a scene, so without clearing on the way out this call would
    // reach the old listener and make the count 2.
    EventAggregator::Invoke(2);
    EXPECT_EQ(heard, 1);
}

TEST_F(Scenes, ALevelsWindowsDoNotFollowThePlayerHome) {
    Open(Scene::Core);
    views.Show(Window::BattleWindow);
    views.Show(Window::LevelUpWindow);
    views.Show(Window::SurveyDone);
    // Still waiting when the scene changes. The 3 s below are longer than its delay, so a request
    // that survived the switch would have appeared.
    views.Show(Window::CoreCompletedWindow, {.ForceOpen = true, .DelaySec = 1.5f});
    // Open is not used here because it clears the events, and the last check needs them.
    scenes.SwitchScene(Scene::Meta);
    rig.Seconds(3);
    EXPECT_THAT(views.ListedWindows(), ElementsAre(Window::SurveyDone));
    EXPECT_FALSE(views.IsAnyWindowInQueue());
    EXPECT_EQ(rig.TryFind("BattleWindow"), nullptr);
    EXPECT_THAT(events, Not(Contains("showing CoreCompletedWindow")));
}

TEST_F(Scenes, SwitchingToTheOpenSceneEndsTheLoadingScreen) {
    for (const Scene scene : {Scene::Meta, Scene::Core}) {
        Open(scene);
        const engine::Ref controller = scenes.GetCurrentScene();
        Open(scene);
        // The reference turns false when its object is destroyed, so this proves that the second
        // Open kept the scene and did not build it again.
        EXPECT_TRUE(controller);
        EXPECT_FALSE(loader.IsShowed());
        EXPECT_TRUE(views.IsActive());
        EXPECT_EQ(views.ListedPanels(), ViewConfig().GetNeededPanels(scene));
    }
}

TEST_F(Scenes, ASceneThatIsStillOpeningKeepsItsLoadingScreen) {
    const engine::Task<> first = loader.StartLoading(Scene::Meta);
    // Asks for no waiting time but joins the opening already under way, so it cannot finish before
    // the screen is up.
    const engine::Task<> second = loader.StartLoading(Scene::Meta, {.AwaitSeconds = 0});
    rig.Seconds(0.4);
    EXPECT_FALSE(second.IsDone());
    rig.Seconds(0.2);
    EXPECT_TRUE(first.IsDone() && second.IsDone());

    scenes.Show(Scene::Meta);
    // A second Show of a scene that is still opening must not be taken for one that is already
    // open, which would end the loading screen early. At 0.1 s the scene is still in its 0.2 s
    // delay and has not called EndLoad.
    scenes.Show(Scene::Meta);
    rig.Seconds(0.1);
    EXPECT_TRUE(loader.IsShowed());
    rig.Seconds(1);
    EXPECT_FALSE(loader.IsShowed());
}

// Nothing of a scene that cannot be shown stays, and the player, who would have nothing to see or press, is
// told that the game cannot go on.
TEST_F(Scenes, AFailedSwitchLeavesNothingBehindAndEndsTheGame) {
    Open(Scene::Meta);
    // Set after Meta has opened, and used up by the next creation of Core.
    faults["Core"] = Fault::Show;
    const engine::Task<> change = scenes.SwitchSceneAsync(Scene::Core);
    // The error comes out of the rig's advance of time, not out of the request, and its message
    // joins the outcome, the scene and the original cause.
    EXPECT_THAT([&] { rig.Seconds(2); },
                testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
                    testing::HasSubstr("so it stops"), testing::HasSubstr("The scene Core cannot be shown"),
                    testing::HasSubstr("broken scene"))));
    rig.Seconds(1);
    // The task of the request carries the failure as well, and no scene is current afterwards, not
    // even the one that was left.
    EXPECT_THROW(change.Result(), std::runtime_error);
    EXPECT_FALSE(loader.IsShowed());
    EXPECT_FALSE(scenes.LoadingSceneInProgress());
    EXPECT_EQ(scenes.CurrentScene(), Scene::NONE);
    EXPECT_EQ(rig.TryFind("Core"), nullptr);
}

TEST_F(Scenes, AChangeThatNoPresenterTakesFailsAndLeavesNoScreen) {
    const engine::Task<> start = loader.StartLoading(Scene::NONE);
    rig.Seconds(1);
    EXPECT_THROW(start.Result(), std::runtime_error);
    EXPECT_FALSE(loader.IsShowed());
    EXPECT_EQ(rig.TryFind("Loader"), nullptr);
}

TEST_F(Scenes, TheLoadingScreenGoesEvenIfItIsDestroyedWhileFadingOut) {
    loader.StartLoading(Scene::Core);
    rig.Seconds(1);
    const engine::Task<> hide = loader.HideLoader();
    // The fade loses its node halfway. The hide task must still succeed, or a caller awaiting it
    // would wait for ever.
    rig.Find("Loader").Destroy();
    rig.Frames(2);
    EXPECT_EQ(hide.Status(), engine::TaskStatus::Succeeded);
    EXPECT_FALSE(loader.IsShowed());
}

}  // namespace
}  // namespace moraine::test
