/*
 * Checks the ids and panel sets of views, then how ViewManager queues, shows, replaces and hides
 * them, and finally the pool. Most tests send requests to the manager, advance the rig by seconds
 * or single frames, and compare the listed windows and panels, the recorded events and the errors.
 * Many of the waits are chosen to fall just before or after a step of an animation, so changing
 * such a duration means choosing them again.
 */
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "presentation/views/ui_pool.hpp"
#include "tests/presentation/views/stand_in_views.hpp"

namespace moraine::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Views = StandInViewsTest;

TEST(ViewIds, ConfigurationsMayLowerOnlyTheFirstLetter) {
    Window window{};
    EXPECT_TRUE(TryConvertJsonToUiElementName("levelUpWindow", window));
    // The number itself is checked, so renumbering the id fails here even if the name still
    // converts.
    EXPECT_EQ(static_cast<int>(window), 119);
    // Only the first letter may differ in case, and digits are not read as an id. A failed
    // conversion also resets the output to Empty, so the result of the earlier success does not
    // remain.
    for (const char* text : {"levelupwindow", "", "119"}) {
        EXPECT_FALSE(TryConvertJsonToUiElementName(text, window)) << text;
        EXPECT_EQ(window, Window::Empty);
    }
}

TEST(ViewIds, TheBackdropJoinsAWindowsPanelsOnceAndOnlyWhereItIsWanted) {
    ViewConfig config;
    EXPECT_THAT(config.GetNeededPanels(Scene::NONE), IsEmpty());
    EXPECT_THAT(config.GetNeededPanels(Window::EventsWindow), IsEmpty());
    EXPECT_THAT(config.GetNeededPanels(Window::UpgradesWindow),
                ElementsAre(UiPanel::MetaValuePanel, UiPanel::MetaSettingsButton));
    const PanelSet& reward = config.GetNeededPanels(Window::RewardWindow);
    // A second call must return the very same set. Building or extending it on each call could add
    // the backdrop twice.
    EXPECT_EQ(&config.GetNeededPanels(Window::RewardWindow), &reward);
    EXPECT_THAT(reward, ElementsAre(UiPanel::BlockingBackground));
    EXPECT_FALSE(config.AlwaysTopWindow(Window::EquipsWindow));
    EXPECT_TRUE(config.AlwaysTopWindow(Window::MergeWindow));
    for (const Window window : engine::EnumValues<Window>()) {
        EXPECT_FALSE(config.IsWindowFullscreen(window));
    }
}

TEST_F(Views, AWindowIsShownAfterItsAnimationAndUnlockedAfterHalfASecond) {
    views.Show(Window::RewardWindow, 7);
    auto& view = *views.Get<StandInView>(Window::RewardWindow);
    EXPECT_EQ(view.Argument, 7);
    // At 0.42 s the animation still runs. Three frames later, at about 0.47 s, the window is shown
    // but locked, and after another three, at about 0.52 s, it takes clicks.
    rig.Seconds(0.42);
    EXPECT_FALSE(view.Shown());
    rig.Frames(3);
    EXPECT_TRUE(view.Shown());
    EXPECT_FALSE(view.TakesClicks());
    EXPECT_EQ(view.GetNode().Scale, engine::Vec2(1));
    rig.Frames(3);
    EXPECT_TRUE(view.TakesClicks());

    views.Hide(Window::RewardWindow);
    // The second Hide comes while the window is closing and must add no further events, as the
    // list below shows.
    views.Hide(Window::RewardWindow);
    rig.Seconds(0.3);
    EXPECT_THAT(events, ElementsAre("showing RewardWindow", "shown RewardWindow", "hidden RewardWindow",
                                    "gone RewardWindow", "completed"));
    EXPECT_THAT(views.ListedPanels(), IsEmpty());
}

TEST_F(Views, AnArgumentOfAnotherTypeOrABrokenAnimationDoesNotStopTheShow) {
    faults["RewardWindow"] = Fault::ShowAnimation;
    views.Show(Window::RewardWindow, std::string("seven"));
    rig.Seconds(0.55);
    // The string cannot become the window's int, so the argument keeps its default and the window
    // opens all the same.
    EXPECT_EQ(views.Get<StandInView>(Window::RewardWindow)->Argument, 0);
    EXPECT_THAT(events, Contains("shown RewardWindow"));
    // Exactly one error: the broken animation is logged, but the mismatched argument is not.
    EXPECT_THAT(rig.Errors, ElementsAre(HasSubstr("broken view")));
    EXPECT_THROW(views.Get<BlockingBackground>(Window::RewardWindow), std::bad_cast);
}

TEST_F(Views, AHidingViewIsNeverUnlockedAndADestroyedOneNeverShown) {
    views.Show(Window::EventsWindow);
    const engine::Ref view = views.Get<StandInView>(Window::EventsWindow);
    // After 28 frames, about 0.47 s, the window is shown but not yet unlocked, so the unlocking is
    // still due when the hide begins.
    rig.Frames(28);
    views.Hide(Window::EventsWindow);
    // A frame passes before each check of the reference, so the body never touches a view that has
    // just been destroyed. The loop ends when the view is gone.
    for (rig.Frames(); view; rig.Frames()) {
        EXPECT_FALSE(view->TakesClicks());
    }

    events.clear();
    views.Show(Window::UpgradesWindow);
    rig.Seconds(0.1);
    // Hidden in the middle of its show animation, so "shown" must be missing from the events.
    views.Hide(Window::UpgradesWindow);
    rig.Seconds(1);
    EXPECT_THAT(events, ElementsAre("showing UpgradesWindow", "hidden UpgradesWindow", "gone UpgradesWindow",
                                    "completed"));
    EXPECT_THAT(rig.Errors, IsEmpty());
}

TEST_F(Views, TheQueueGoesByValueThenByArrival) {
    views.Show(Window::BattleWindow);
    views.Show(Window::EventsWindow, 1);
    views.Show(Window::LevelUpWindow, 2);
    views.Show(Window::EventsWindow, 3);
    views.Show(Window::EventsWindow, 4);
    // Withdraws one waiting EventsWindow, the earliest, with argument 1; 3 and 4 stay. Of the rest
    // RewardWindow goes first, then LevelUpWindow, and the two equal ids follow in order of
    // arrival, which gives 5, 2, 3, 4.
    views.Show(Window::RewardWindow, 5, {.WithHide = Window::EventsWindow});
    std::vector<int> order;
    for (int i = 0; i < 4; ++i) {
        views.HideActiveWindow();
        rig.Seconds(0.2);
        order.push_back(views.Get<StandInView>(views.GetCurrentWindow())->Argument);
    }
    EXPECT_THAT(order, ElementsAre(5, 2, 3, 4));
}

TEST_F(Views, RequestsCanWaitReplaceOrOpenOnTop) {
    views.Show(Window::BattleWindow, {.DelaySec = 1});
    views.Show(Window::LevelUpWindow);
    rig.Seconds(0.9);
    // The delayed window already holds its turn: the manager counts as busy, LevelUpWindow waits
    // behind it, and yet no window is listed.
    EXPECT_TRUE(views.IsShowingAnyWindow());
    EXPECT_THAT(views.ListedWindows(), IsEmpty());
    rig.Seconds(0.2);

    // Closes BattleWindow but gets no precedence, so LevelUpWindow is next.
    views.Show(Window::EventsWindow, {.WithHide = Window::BattleWindow});
    rig.Seconds(0.2);
    EXPECT_THAT(views.ListedWindows(), ElementsAre(Window::LevelUpWindow));
    // Takes the place of the current window at once, ahead of the EventsWindow still waiting.
    views.Show(Window::HeroWindow, {.WithHideCurrent = true});
    rig.Seconds(0.2);
    views.Show(Window::RewardWindow, {.ForceOpen = true});
    EXPECT_THAT(views.ListedWindows(), ElementsAre(Window::HeroWindow, Window::RewardWindow));
    // The forced window opens beside the current one without waiting for a frame and does not
    // become the current window.
    EXPECT_EQ(views.GetCurrentWindow(), Window::HeroWindow);
}

TEST_F(Views, TheBackdropLastsFromWindowToWindowAndTheScenesPanelsComeBack) {
    Open(Scene::Meta);
    const engine::Ref tabs = views.Get(UiPanel::MetaBottomPanel);
    views.Show(Window::SurveyStartWindow);
    views.Show(Window::SurveyRateWindow);
    const engine::Ref backdrop = views.Get(UiPanel::BlockingBackground);
    views.HideActiveWindow();
    rig.Seconds(1);
    EXPECT_THAT(views.ListedPanels(),
                ElementsAre(UiPanel::MetaBackground, UiPanel::MetaBottomPanel, UiPanel::BlockingBackground));
    // Still the same object, so the backdrop was kept between the two windows and not closed and
    // opened again.
    EXPECT_TRUE(backdrop);

    views.HideActiveWindow();
    rig.Seconds(1);
    EXPECT_THAT(views.ListedPanels(),
                testing::UnorderedElementsAreArray(ViewConfig().GetNeededPanels(Scene::Meta)));
    EXPECT_TRUE(tabs);
}

TEST_F(Views, AFailedWindowLeavesNothingBehindAndTheQueueGoesOn) {
    for (const Fault fault : {Fault::Create, Fault::Show, Fault::HideAnimation}) {
        SCOPED_TRACE(static_cast<int>(fault));
        // The rounds share one rig, so errors of the last fault must not count for this one.
        rig.Errors.clear();
        faults["RewardWindow"] = fault;
        views.Show(Window::RewardWindow, {.DelaySec = 0.1f});
        views.Show(Window::EventsWindow);
        rig.Seconds(1);
        // Triggers the HideAnimation fault. For the other two the window has already failed, so
        // this finds nothing to hide and must not log a second error.
        views.Hide(Window::RewardWindow);
        rig.Seconds(1);
        EXPECT_THAT(views.ListedWindows(), ElementsAre(Window::EventsWindow));
        EXPECT_THAT(views.ListedPanels(), IsEmpty());
        EXPECT_EQ(rig.TryFind("RewardWindow"), nullptr);
        EXPECT_THAT(rig.Errors,
                    ElementsAre(HasSubstr(fault == Fault::HideAnimation ? "ViewManager exception! broken view"
                                                                        : "broken")));
        // Closes the window that came next, so that the following round starts with an empty
        // queue.
        views.HideActiveWindow();
        rig.Seconds(1);
    }
}

TEST_F(Views, ACancelledShowCompletesAndAWindowDestroyedFromOutsideFreesTheQueue) {
    faults["RewardWindow"] = Fault::Cancel;
    views.Show(Window::RewardWindow);
    views.Show(Window::EventsWindow);
    rig.Seconds(1);
    // A cancelled show still counts as shown and logs nothing, unlike the other faults.
    EXPECT_THAT(events, Contains("shown RewardWindow"));
    // The manager is not told of this. It has to notice within two frames that the window is gone
    // and open the next one, or the queue would stay blocked.
    views.Get(Window::RewardWindow)->GetNode().Destroy();
    rig.Frames(2);
    EXPECT_THAT(views.ListedWindows(), ElementsAre(Window::EventsWindow));
    EXPECT_THAT(rig.Errors, IsEmpty());
}

TEST_F(Views, APanelShownWhileItHidesIsReplaced) {
    const engine::Ref first = views.Show(UiPanel::DicePanel);
    views.Hide(UiPanel::DicePanel);
    // While the old panel is still closing, this request returns null. The plain Show after it
    // gives the replacement, which must be the panel left once the first is destroyed.
    EXPECT_EQ(views.Show(UiPanel::DicePanel, 3), nullptr);
    const engine::Ref second = views.Show(UiPanel::DicePanel);
    rig.Seconds(1);
    EXPECT_FALSE(first);
    EXPECT_EQ(views.Get(UiPanel::DicePanel), &*second);

    faults["PlayButton"] = Fault::Show;
    views.Show(UiPanel::PlayButton);
    rig.Seconds(1);
    EXPECT_FALSE(views.IsShowing(UiPanel::PlayButton));
}

TEST_F(Views, EachViewGoesIntoItsContainer) {
    // The parent's name tells the layer, so each of the three panels here stands for one
    // container.
    EXPECT_EQ(views.Show(UiPanel::CoreStatsPanel)->GetNode().Parent()->Name, "UiCanvas");
    EXPECT_EQ(views.Show(UiPanel::TextPopup)->GetNode().Parent()->Name, "TopObjects");
    EXPECT_EQ(views.Show(UiPanel::DicePanel)->GetNode().Parent()->Name, "DefaultObjects");
}

TEST_F(Views, TheLockHidesTheUiAndIsAppliedAgainOnlyByForce) {
    engine::Camera& camera = engine::Camera::Main();
    views.SetActiveFlag(LOCK_FLAGS::LOADER, false);
    EXPECT_FALSE(camera.IsLayerVisible(engine::Layer::UI));
    // Changed by hand as a marker. Repeating the same lock leaves it true, which shows that
    // nothing was applied again; with the last argument true the lock is applied and switches it
    // off.
    views.GetCanvas().RaycasterEnabled = true;
    views.SetActiveFlag(LOCK_FLAGS::LOADER, false);
    EXPECT_TRUE(views.GetCanvas().RaycasterEnabled);
    views.SetActiveFlag(LOCK_FLAGS::LOADER, false, true);
    EXPECT_FALSE(views.GetCanvas().RaycasterEnabled);
    views.SetActiveFlag(LOCK_FLAGS::LOADER, true);
    EXPECT_TRUE(camera.IsLayerVisible(engine::Layer::UI));
}

TEST_F(Views, ThePoolKeepsOneOfEachPoolableView) {
    const UIPool::Template prefab(rig.Template("BlockingBackground"));
    engine::Node& parent = views.GetCanvas().GetNode();
    UIPool pool(views.GetCanvas(), {UiPanel::BlockingBackground});
    pool.PrePool(prefab, UiPanel::BlockingBackground);
    // RewardWindow is not among the ids given to the pool, so nothing is kept for it.
    pool.PrePool(prefab, Window::RewardWindow);
    EXPECT_THAT(pool.PoolObjectNames(), ElementsAre("BlockingBackground"));

    // Starts as true so that the false written by the pool can be noticed. The one pooled object
    // goes to the first request, and the second has to create another.
    bool instantiated = true;
    EXPECT_TRUE(pool.GetFromPool(prefab, UiPanel::BlockingBackground, parent, instantiated).UiActive());
    EXPECT_FALSE(instantiated);
    pool.GetFromPool(prefab, UiPanel::BlockingBackground, parent, instantiated);
    EXPECT_TRUE(instantiated);
}

}  // namespace
}  // namespace moraine::test
