#include "tutorial/tutorial_controller.hpp"

#include "engine/core/signal_bus.hpp"
#include "engine/data/binding.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/render/dimmer.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "foundation/config/content_rules.hpp"
#include "foundation/config/system_model.hpp"
#include "foundation/user/i_user_controller.hpp"
#include "foundation/user/user_data.hpp"
#include "presentation/input/input_controller.hpp"
#include "presentation/scenes/i_scene_manager.hpp"
#include "tests/presentation/views/stand_in_views.hpp"
#include "tutorial/targets/tutorial_button_click_complete_condition.hpp"
#include "tutorial/targets/tutorial_window_hub.hpp"
#include "tutorial/tutorial_activity.hpp"
#include "tutorial/tutorial_gui_helper.hpp"
#include "tutorial/tutorial_signals.hpp"
#include "tutorial/views/tutorial_view_controller.hpp"

namespace moraine::test {
namespace {

using testing::Contains;

// Stand-in windows and panels, with a tutorials table of the test's own.
class Tutorials : public StandInViewsTest {
protected:
    void Load(const std::string& tutorialsJson) {
        _model.TutorialModel = engine::ParseJson<std::shared_ptr<TutorialsModel>>(tutorialsJson, "tutorials");
        tutorial.OnModelLoaded(_model);
    }
    void Fire(const std::string& name) { rig.Get<engine::SignalBus>().Fire(TutorialSignal{name}); }
    void Start(const std::string& name) { rig.Get<engine::SignalBus>().Fire(TutorialStartSignal{name}); }
    // A shown panel whose node is what a step highlights.
    engine::Node& ShowPanel(UiPanel panel) {
        engine::Node& node = views.Show(panel)->GetNode();
        node.AddComponent<TutorialPanelElement>();
        rig.Seconds(0.6);
        return node;
    }
    bool InputEnabled() { return rig.Get<IInputController>().GetInputEnabled(); }
    float Dimming() { return tutorial.View()->BlackScreenAlpha(); }
    const std::vector<std::string>& Completed() {
        return rig.Get<IUserController>().User()->CompletedTutorials;
    }
    // Ended, with the screen clear and the input back.
    void ExpectLetGo() {
        EXPECT_EQ(tutorial.CurrentTutorial(), nullptr);
        EXPECT_TRUE(InputEnabled());
        EXPECT_EQ(Dimming(), 0);
    }

    TutorialController& tutorial = rig.Get<TutorialController>();

private:
    SystemModel _model;
};

// A tutorial started by the signal "go", its steps given as JSON.
std::string Table(const std::string& steps, const std::string& extra = "") {
    return R"({"Tutorials": [{"id": "t", )" + extra +
           R"("startConditions": [{"type": "custom", "eventName": "go"}],
               "steps": [)" +
           steps + "]}]}";
}

constexpr const char* Dimmed =
    R"("highlights": [{"type": "gui", "target": "coreProgressBar", "element": "x"}])";

TEST(TutorialNames, MayDifferOnlyInTheCaseOfTheirFirstLetter) {
    EXPECT_TRUE(TutorialController::CompareString("UpgradesWindow", "upgradesWindow"));
    EXPECT_FALSE(TutorialController::CompareString("UpgradesWindow", "UPGRADESWINDOW"));
}

TEST_F(Tutorials, ADimmedStepHoldsInputUntilItsEventAndThenLetsEverythingGo) {
    ShowPanel(UiPanel::CoreProgressBar);
    Load(Table(R"({"completeCondition": {"type": "customEvent", "target": "done"}, )" + std::string(Dimmed) +
               "}"));
    Start("go");
    rig.Seconds(1);
    EXPECT_FALSE(InputEnabled());
    EXPECT_NEAR(Dimming(), TutorialViewController::TUTORIAL_DEFAULT_ALPHA, 0.01);
    EXPECT_EQ(tutorial.View()->GuiHoles().size(), 1u);
    Fire("done");
    rig.Seconds(0.5);
    ExpectLetGo();
    EXPECT_THAT(Completed(), Contains("t"));
}

// Mend: a quick player must not lose the tutorial to what an ended step left waiting.
TEST_F(Tutorials, WhatAnEndedStepLeftWaitingEndsQuietly) {
    Load(Table(R"({"completeCondition": {"type": "customEvent", "target": "next"},
                   "highlights": [{"type": "gui", "target": "coreProgressBar", "element": "x", "searchTimeout": 1}]},
                  {"completeCondition": {"type": "timeOut", "target": "30"}})"));
    Start("go");
    Fire("next");
    rig.Seconds(3);
    ASSERT_NE(tutorial.CurrentTutorial(), nullptr);
    EXPECT_EQ(tutorial.CurrentStepIndex(), 1);
    EXPECT_FALSE(tutorial.CurrentStep()->completeCondition->target.empty());
}

// Mend: one event completes one step; a handler of an ended tutorial completes nothing.
TEST_F(Tutorials, AnEventCompletesOneStepAndNothingAfterTheEnd) {
    const std::string step = R"({"completeCondition": {"type": "customEvent", "target": "next"}})";
    Load(Table(step + "," + step + "," + step, R"("isRepeating": true, )"));
    Start("go");
    rig.Frames(2);
    Fire("next");
    EXPECT_EQ(tutorial.CurrentStepIndex(), 1);
    tutorial.StopTutorial();
    Fire("next");
    EXPECT_EQ(tutorial.CurrentTutorial(), nullptr);
    Start("go");
    rig.Frames(2);
    Fire("next");
    EXPECT_EQ(tutorial.CurrentStepIndex(), 1);
}

// Mend: the release of the tap that armed a tap-anywhere step does not count for it.
TEST_F(Tutorials, TheTapThatEndsAStepDoesNotAlsoEndTheNextTapStep) {
    engine::Node& button = engine::Node::Create("Next", &views.GetCanvas().GetNode());
    button.Size = {300, 200};
    button.AddComponent<engine::Image>();
    button.AddComponent<engine::Button>();
    button.AddComponent<TutorialButtonClickCompleteCondition>().EventName = "next";
    Load(Table(R"({"completeCondition": {"type": "customEvent", "target": "next"}},
                  {"completeCondition": {"type": "soft"}})"));
    Start("go");
    rig.Frames(2);
    rig.Tap("Next");
    rig.Frames(2);
    EXPECT_EQ(tutorial.CurrentStepIndex(), 1);
    rig.Tap("Next");
    rig.Frames(2);
    EXPECT_EQ(tutorial.CurrentTutorial(), nullptr);
}

// Mend: a step that the pin's stop ended took its bubble with it, 0.3 s after it showed, and a step that
// waited for a tap left the board to go on under it. What the game or the clock ends waits until the bubble
// has been up for 2 s, or is tapped away, and holds the board meanwhile, as a step that waits for a tap does;
// an event of the player's press ends the step at once.
TEST_F(Tutorials, ABubbleStaysToBeReadAndHoldsTheBoardMeanwhile) {
    const auto step = [](const std::string& condition) {
        return R"({"completeCondition": )" + condition +
               R"(, "highlights": [{"type": "gui", "target": "camera",
                  "disableBlackScreen": true, "bubbleLocaleId": "tutorial_lap"}]})";
    };
    const struct {
        const char* Name;
        std::string Condition;
        const char* Event;  // fired at 0.8 s, 0.1 s after the bubble shows
        bool Tap;           // at 1.5 s, which takes 0.15 s
        double Ends;        // seconds after the start
    } cases[] = {
        {"the pin stops", R"({"type": "customEvent", "target": "stopMove"})", "stopMove", false, 2.7},
        {"the pin stops, and a tap", R"({"type": "customEvent", "target": "stopMove"})", "stopMove", true,
         1.65},
        {"the action is done", R"({"type": "customEvent", "target": "ActionComplete"})", "ActionComplete",
         false, 2.7},
        {"a press", R"({"type": "customEvent", "target": "done"})", "done", false, 0.8},
        {"the clock", R"({"type": "timeOut", "target": "1"})", nullptr, false, 2.7},
        {"a tap", R"({"type": "soft"})", nullptr, true, 1.65},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Name);
        const std::string id = fmt::format("t{}", &each - cases);
        Load(R"({"Tutorials": [{"id": ")" + id +
             R"(", "startConditions": [{"type": "custom", "eventName": ")" + id + R"("}], "steps": [)" +
             step(each.Condition) + "]}]}");
        const double start = rig.Driver.Time();
        Start(id);
        rig.Seconds(0.8);
        if (each.Event) {
            Fire(each.Event);
        }
        const auto ended = [&] { return tutorial.CurrentTutorial() == nullptr; };
        while (!ended() && rig.Driver.Time() - start < 5) {
            if (each.Tap && rig.Driver.Time() - start >= 1.5) {
                rig.Driver.Tap(engine::Vec2(20, 20));
                continue;
            }
            if (tutorial.CurrentStep() && rig.Driver.Time() - start > 1.05) {  // the event or the clock came
                EXPECT_TRUE(TutorialActivity::Current().HoldsBoard || each.Ends < 1)
                    << rig.Driver.Time() - start;
            }
            rig.Frames();
        }
        EXPECT_NEAR(rig.Driver.Time() - start, each.Ends, 0.15);
        EXPECT_FALSE(TutorialActivity::Current().HoldsBoard);
        rig.Seconds(0.5);
    }
}

// Mend: the bubble of a step that had just ended shrank away for 0.2 s over the window that opened as it
// ended, just after its end (a fight after the pin's stop) or just before (the reward window of the chest's
// press).
TEST_F(Tutorials, ABubbleGoesAtOnceWhenAWindowOpensAsItsStepEnds) {
    const auto bubbleShown = [this] {
        return std::ranges::any_of(rig.Driver.Texts(), [](const SeenText& text) {
            return text.Path.find("TutorialBubble") != std::string::npos;
        });
    };
    for (const bool windowFirst : {false, true}) {
        SCOPED_TRACE(windowFirst ? "the window opens first" : "the step ends first");
        const std::string id = windowFirst ? "second" : "first";
        Load(R"({"Tutorials": [{"id": ")" + id +
             R"(", "startConditions": [{"type": "custom", "eventName": ")" + id +
             R"("}], "steps": [{"completeCondition": {"type": "customEvent", "target": "done"},
                 "highlights": [{"type": "gui", "target": "camera", "disableBlackScreen": true,
                                 "bubbleLocaleId": "tutorial_lap"}]}]}]})");
        Start(id);
        rig.Seconds(1);
        ASSERT_TRUE(bubbleShown());
        if (windowFirst) {
            views.Show(Window::EventsWindow);
            rig.Frames();
            ASSERT_TRUE(bubbleShown()) << "it stays until its step ends";
        }
        Fire("done");
        rig.Frames(2);
        ASSERT_EQ(tutorial.CurrentTutorial(), nullptr);
        if (!windowFirst) {
            ASSERT_TRUE(bubbleShown()) << "it shrinks away while nothing opens";
            views.Show(Window::EventsWindow);
            rig.Frames();
        }
        EXPECT_FALSE(bubbleShown());
        views.Hide(Window::EventsWindow);
        rig.Seconds(1);
    }
}

// Mend: input held for a window's tutorial comes back when that tutorial does not start.
TEST_F(Tutorials, InputHeldForAWindowsTutorialComesBackWhenItDoesNotStart) {
    Load(R"({"Tutorials": [{"id": "w", "startConditions": [{"type": "ui", "id": "eventsWindow"}],
             "steps": [{"completeCondition": {"type": "soft"},
                        "highlights": [{"type": "gui", "target": "eventsWindow", "element": "x"}]}]}]})");
    tutorial.SetTutorialLocked(true);
    views.Show(Window::EventsWindow);
    EXPECT_FALSE(InputEnabled());
    rig.Seconds(1);
    EXPECT_TRUE(InputEnabled());
    tutorial.SetTutorialLocked(false);
    EXPECT_EQ(tutorial.CurrentTutorial(), nullptr);

    views.Hide(Window::EventsWindow);
    rig.Seconds(1);
    faults["EventsWindow"] = Fault::Create;
    tutorial.SetTutorialLocked(false);
    views.Show(Window::EventsWindow);
    rig.Seconds(1);
    EXPECT_TRUE(views.ListedWindows().empty());
    EXPECT_TRUE(InputEnabled());
}

// Mend: a highlighted element that is destroyed counts as gone.
TEST_F(Tutorials, ADestroyedElementEndsTheTutorial) {
    engine::Node& panel = ShowPanel(UiPanel::CoreProgressBar);
    Load(Table(R"({"completeCondition": {"type": "customEvent", "target": "done"}, )" + std::string(Dimmed) +
               "}"));
    Start("go");
    rig.Seconds(1);
    panel.Destroy();
    rig.Seconds(0.5);
    ExpectLetGo();
}

// Mend: the arrow after a tutorial waits a frame, and is dropped when its element has gone first.
TEST_F(Tutorials, TheArrowAfterATutorialGoesWithItsElement) {
    engine::Node& panel = ShowPanel(UiPanel::CoreProgressBar);
    for (const char* delay : {"0", "1"}) {
        Load(Table(R"({"completeCondition": {"type": "customEvent", "target": "done"}})",
                   std::string(R"("isRepeating": true, "afterTutorialPointer": {"target": "coreProgressBar",
                      "element": "x", "delay": )") +
                       delay + R"(, "pointer": {"rotation": 180}}, )"));
        Start("go");
        rig.Frames(2);
        Fire("done");
        rig.Frames(3);
        engine::Node* arrow = rig.TryFind("ArrowContainer");
        ASSERT_NE(arrow, nullptr) << delay;
        EXPECT_EQ(arrow->IsActiveInHierarchy(), std::string(delay) == "0") << delay;
        if (std::string(delay) == "1") {
            panel.SetActive(false);
            rig.Seconds(1.5);
            EXPECT_EQ(rig.TryFind("ArrowContainer"), nullptr);
        } else {
            arrow->Destroy();
            rig.Frames(1);
        }
    }
}

// Mend: a bad table never holds the game.
TEST_F(Tutorials, TutorialsThatCouldNeverRunAreLeftOut) {
    Load(R"({"Tutorials": [
        {"startConditions": [{"type": "custom", "eventName": "go"}], "steps": [{"completeCondition": {}}]},
        {"id": "a", "startConditions": [{"type": "custom", "eventName": "go"}], "steps": []},
        {"id": "b", "steps": [{"completeCondition": {}}]},
        {"id": "c", "startConditions": [{"type": "custom", "eventName": "go"}],
         "steps": [{"completeCondition": {"type": "timeOut", "target": "5"}}]}]})");
    Start("go");
    ASSERT_NE(tutorial.CurrentTutorial(), nullptr);
    EXPECT_EQ(tutorial.CurrentTutorial()->id, "c");
}

TEST_F(Tutorials, AStepThatCannotCompleteOrAnActionThatCannotBeDoneFailsTheTutorial) {
    const std::pair<std::string, float> steps[] = {
        {R"({"completeCondition": {"type": "openWindow", "target": "noSuchWindow"}, )" + std::string(Dimmed) +
             "}",
         1},
        {R"({"completeCondition": {"type": "timeOut", "target": "soon"}})", 1},
        {R"({"completeCondition": {"type": "customEvent", "target": "never"},
             "action": {"type": "customAction", "target": "dicePanel", "param": "x"}, )" +
             std::string(Dimmed) + "}",
         TutorialGUIHelper::CustomActionTimeout + 1},
        {R"({"completeCondition": {"type": "openWindow", "target": "rewardWindow"},
             "action": {"type": "openWindow", "target": "rewardWindow"}, )" +
             std::string(Dimmed) + "}",
         2},
        {R"({"completeCondition": {"type": "openWindow", "target": "achievementsWindow"},
             "action": {"type": "openWindow", "target": "achievementsWindow"}})",
         2},
    };
    ShowPanel(UiPanel::CoreProgressBar);
    for (const auto& [step, seconds] : steps) {
        Load(Table(step, R"("isRepeating": true, )"));
        Start("go");
        if (seconds > 2) {
            rig.Seconds(seconds - 2);
            ASSERT_NE(tutorial.CurrentTutorial(), nullptr) << step;
        }
        rig.Seconds(2);
        ExpectLetGo();
        EXPECT_TRUE(views.ListedWindows().empty()) << step;
    }
}

TEST_F(Tutorials, ATutorialThatJustFailedIsNotStartedAgainByItsOwnEnd) {
    Load(R"({"Tutorials": [{"id": "r", "isRepeating": true,
             "startConditions": [{"type": "custom", "eventName": "go"}, {"type": "world"}],
             "steps": [{"completeCondition": {"type": "openPanel", "target": "noSuchPanel"}}]}]})");
    Start("go");
    EXPECT_EQ(tutorial.CurrentTutorial(), nullptr);
    EXPECT_TRUE(InputEnabled());
}

// A tutorial that the home screen starts does not start over a window that opened with it, such as the
// questionnaire after the last location, but once that window has closed.
TEST_F(Tutorials, AWorldTutorialWaitsForTheOpenWindowToClose) {
    Load(R"({"Tutorials": [{"id": "home", "startConditions": [{"type": "world"}],
             "steps": [{"completeCondition": {"type": "soft"}, )" +
         std::string(Dimmed) + "}]}]}");
    ShowPanel(UiPanel::CoreProgressBar);
    views.Show(Window::EventsWindow);
    rig.Seconds(0.6);
    rig.Get<ISceneManager>().SceneShown.Raise(Scene::Meta);
    rig.Seconds(1);
    EXPECT_EQ(tutorial.CurrentTutorial(), nullptr);
    EXPECT_TRUE(InputEnabled());
    EXPECT_EQ(Dimming(), 0);

    views.Hide(Window::EventsWindow);
    rig.Seconds(1);
    ASSERT_NE(tutorial.CurrentTutorial(), nullptr);
    EXPECT_EQ(tutorial.CurrentTutorial()->id, "home");
}

TEST_F(Tutorials, NoneStartsWhileTheyAreSwitchedOff) {
    rig.Platform.Prefs().SetInt("TutorialEnabled", 0);
    const auto off = rig.Game.Services().Make<TutorialController>();
    SystemModel model;
    model.TutorialModel = engine::ParseJson<std::shared_ptr<TutorialsModel>>(
        Table(R"({"completeCondition": {"type": "soft"}, )" + std::string(Dimmed) + "}"));
    off->OnModelLoaded(model);
    Start("go");
    EXPECT_EQ(off->CurrentTutorial(), nullptr);
    EXPECT_TRUE(InputEnabled());
}

// Mend: a step takes its tap only once its highlights are found or given up, and no search lasts longer than
// the bound, whatever the table says; so a soft step over a target that never shows lets the player go.
TEST_F(Tutorials, NoSearchForATargetOutlastsTheBound) {
    for (const std::string timeout : {"0", "-1", "2147483647"}) {
        Load(Table(R"({"completeCondition": {"type": "soft"}, "highlights": [{"type": "gui",
                       "target": "coreProgressBar", "element": "x", "searchTimeout": )" +
                       timeout + "}]}",
                   R"("isRepeating": true, )"));
        Start("go");
        rig.Seconds(LongestWait - 1);
        ASSERT_NE(tutorial.CurrentTutorial(), nullptr) << timeout;
        EXPECT_FALSE(InputEnabled()) << timeout;
        rig.Seconds(2);
        ExpectLetGo();
    }
}

// Mend: whatever the table says, a step that holds the input and offers nothing to press (no control, no tap,
// no clock) lets the player go once the bound is over, and does not come back in the session to hold them
// again; a step that gives the input back may wait as long as it likes.
TEST_F(Tutorials, AStepThatHoldsTheInputOverNothingLetsItGoAfterTheBound) {
    ShowPanel(UiPanel::CoreProgressBar);
    engine::Node& something = engine::Node::Create("Something", &views.GetCanvas().GetNode());
    something.Size = {300, 200};
    something.AddComponent<engine::Image>();
    something.AddComponent<engine::Button>();
    const std::string never = R"("completeCondition": {"type": "openWindow", "target": "upgradesWindow"}, )";
    const std::string repeating = R"("isRepeating": true, )";
    const struct {
        const char* Name;
        std::string Table;
    } cases[] = {
        {"not interactable",
         Table("{" + never + R"("highlights": [{"type": "gui", "target": "coreProgressBar",
                                          "element": "x", "interactable": false}]})",
               repeating)},
        {"a panel with no control", Table("{" + never + Dimmed + "}", repeating)},
        {"held from the start, not dimmed",
         Table("{" + never + R"("highlights": [{"type": "gui", "target": "coreProgressBar", "element": "x",
                                 "disableBlackScreen": true}]})",
               repeating + R"("disableInputOnStart": true, )")},
    };
    for (const auto& [name, table] : cases) {
        SCOPED_TRACE(name);
        Load(table);
        Start("go");
        rig.Seconds(TutorialController::HeldOverNothingPatience - 1);
        ASSERT_NE(tutorial.CurrentTutorial(), nullptr);
        EXPECT_FALSE(InputEnabled());
        rig.Seconds(2);
        ExpectLetGo();
        rig.Tap("Something");  // as a repeating tutorial waits for
        Start("go");
        EXPECT_EQ(tutorial.CurrentTutorial(), nullptr) << "it held the player over nothing once already";
    }
    Load(Table("{" + never + R"("action": {"type": "enableInput"}, )" + Dimmed + "}"));
    Start("go");
    rig.Seconds(TutorialController::HeldOverNothingPatience + 5);
    EXPECT_NE(tutorial.CurrentTutorial(), nullptr);
    EXPECT_TRUE(InputEnabled());
}

// Mend: tutorials that fail at once, ending one into the other, are each tried once and leave the game alone;
// they are tried again once the player has pressed something.
TEST_F(Tutorials, RepeatingTutorialsThatFailAtOnceAreEachTriedOnceAndLetTheGameGo) {
    engine::Node& something = engine::Node::Create("Something", &ShowPanel(UiPanel::CoreProgressBar));
    something.Size = {300, 200};
    something.AddComponent<engine::Image>();
    something.AddComponent<engine::Button>();
    for (const int count : {2, 3}) {
        std::string table = R"({"Tutorials": [)";
        for (int index = 0; index < count; ++index) {
            table += fmt::format(R"({}{{"id": "r{}", "isRepeating": true,
                "startConditions": [{{"type": "custom", "eventName": "go"}}, {{"type": "world"}}],
                "steps": [{{"completeCondition": {{"type": "closeWindow", "target": "noSuchWindow"}}}}]}})",
                                 index ? "," : "", index);
        }
        Load(table + "]}");
        int started = 0;
        tutorial.TutorialStart.Subscribe(*this, [&started] { ++started; });
        Start("go");
        EXPECT_EQ(started, count);
        EXPECT_EQ(tutorial.CurrentTutorial(), nullptr);
        EXPECT_TRUE(InputEnabled());
        Start("go");
        EXPECT_EQ(started, count) << "not before the player has pressed something";
        rig.Tap("Something");
        Start("go");
        EXPECT_EQ(started, 2 * count) << "each start after a press tries them again";
        tutorial.TutorialStart.Unsubscribe(*this);
    }
}

// Mend: a tap that ends a step while the input is held answers the tutorial and leaves the player no frame of
// their own: two repeating tutorials of a tap each, which start each other, run once each and let the player
// go. A tap over a free input is the player's own press, after which they may start again.
TEST_F(Tutorials, ATapUnderAHeldInputIsNoPressThatLetsARepeatingTutorialStartAgain) {
    ShowPanel(UiPanel::CoreProgressBar);
    const struct {
        const char* Name;
        std::string Step;
        int Runs;  // after two taps
    } cases[] = {
        {"held", R"({"completeCondition": {"type": "soft"}, )" + std::string(Dimmed) + "}", 2},
        {"free", R"({"completeCondition": {"type": "soft"}})", 3},
    };
    for (const auto& [name, step, runs] : cases) {
        SCOPED_TRACE(name);
        Load(fmt::format(R"({{"Tutorials": [
            {{"id": "a", "isRepeating": true, "steps": [{0}],
              "startConditions": [{{"type": "custom", "eventName": "go"}}, {{"type": "world"}}]}},
            {{"id": "b", "isRepeating": true, "steps": [{0}], "startConditions": [{{"type": "world"}}]}}]}})",
                         step));
        int started = 0;
        tutorial.TutorialStart.Subscribe(*this, [&started] { ++started; });
        Start("go");
        for (int tap = 0; tap < 2; ++tap) {
            rig.Seconds(1);
            rig.Press({20, 20});  // where nothing takes a press
            rig.Frames(1);
            rig.Release();
        }
        rig.Seconds(1);
        EXPECT_EQ(started, runs);
        EXPECT_EQ(tutorial.CurrentTutorial() == nullptr, runs == 2);
        EXPECT_TRUE(InputEnabled());
        tutorial.TutorialStart.Unsubscribe(*this);
        tutorial.StopTutorial();
    }
}

// A dimmed step that waits for a press on the button of the panel CoreProgressBar.
class TutorialTargets : public Tutorials {
protected:
    engine::Node& ShowPanelWithButton() {
        engine::Node& panel = ShowPanel(UiPanel::CoreProgressBar);
        engine::Node& button = engine::Node::Create("Press", &panel);
        button.Size = {300, 200};
        button.AddComponent<engine::Image>();
        button.AddComponent<engine::Button>();
        button.AddComponent<TutorialButtonClickCompleteCondition>().EventName = "pressed";
        return panel;
    }
    static std::string PressStep(const std::string& extra = "") {
        return R"({"completeCondition": {"type": "customEvent", "target": "pressed"}, )" + extra +
               R"("highlights": [{"type": "gui", "target": "coreProgressBar", "element": "x",
                                  "checkTargetAlive": false}]})";
    }
    // Shown over everything, the way a window covers the home screen.
    void CoverWithWindow() {
        views.Show(Window::EventsWindow);
        engine::Node& window = views.Get(Window::EventsWindow)->GetNode();
        window.AnchorMin = {0, 0};
        window.AnchorMax = {1, 1};
        window.Size = {0, 0};
        window.AddComponent<engine::Image>();
    }
    // Within a second, and the screen clear soon after.
    void ExpectLetGoWithinASecond() {
        rig.Seconds(1);
        EXPECT_EQ(tutorial.CurrentTutorial(), nullptr);
        EXPECT_TRUE(InputEnabled());
        rig.Seconds(0.4);
        EXPECT_EQ(Dimming(), 0);
    }
};

enum class Damage { CoveredByAWindow, Hidden, Destroyed, ButtonOff };

class DamagedTargets : public TutorialTargets, public testing::WithParamInterface<Damage> {};

// Mend: whatever the table says, input is never held over a target that the player cannot press.
TEST_P(DamagedTargets, ATargetThatCannotBePressedGivesTheInputBackWithinASecond) {
    engine::Node& panel = ShowPanelWithButton();
    Load(Table(PressStep()));
    Start("go");
    rig.Seconds(2);
    ASSERT_NE(tutorial.CurrentTutorial(), nullptr);
    EXPECT_FALSE(InputEnabled());
    switch (GetParam()) {
        case Damage::CoveredByAWindow:
            CoverWithWindow();
            break;
        case Damage::Hidden:
            panel.SetActive(false);
            break;
        case Damage::Destroyed:
            panel.Destroy();
            break;
        case Damage::ButtonOff:
            panel.Find("Press")->RequireComponent<engine::Button>().Interactable = false;
            break;
    }
    ExpectLetGoWithinASecond();
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedTargets,
                         testing::Values(Damage::CoveredByAWindow, Damage::Hidden, Damage::Destroyed,
                                         Damage::ButtonOff));

TEST_F(TutorialTargets, ATargetThatNeverShowsGivesTheInputBackWithinASecond) {
    Load(Table(PressStep()));
    Start("go");
    ExpectLetGoWithinASecond();
}

// The player takes as long as they like to press what the step points at.
TEST_F(TutorialTargets, AStepOverATargetThatCanBePressedWaitsForThePressWithoutEnd) {
    ShowPanelWithButton();
    Load(Table(PressStep()));
    Start("go");
    rig.Seconds(TutorialController::HeldOverNothingPatience + 5);
    ASSERT_NE(tutorial.CurrentTutorial(), nullptr);
    EXPECT_FALSE(InputEnabled());
    rig.Tap("Press");
    rig.Seconds(0.5);
    ExpectLetGo();
    EXPECT_THAT(Completed(), Contains("t"));
}

// Mend: a target that cannot bring the step's event, once the player has pressed it, lets the player go when
// the bound has passed since that first press, and the tutorial does not come back in the session.
TEST_F(TutorialTargets, ATargetThatWasPressedWithoutBringingTheEventLetsThePlayerGoAfterTheBound) {
    ShowPanelWithButton();
    Load(Table(R"({"completeCondition": {"type": "customEvent", "target": "other"},
                   "highlights": [{"type": "gui", "target": "coreProgressBar", "element": "x",
                                   "checkTargetAlive": false}]})",
               R"("isRepeating": true, )"));
    Start("go");
    rig.Seconds(5);
    rig.Tap("Press");
    rig.Seconds(TutorialController::HeldOverNothingPatience - 1);
    ASSERT_NE(tutorial.CurrentTutorial(), nullptr);
    EXPECT_FALSE(InputEnabled());
    rig.Tap("Press");  // pressing on does not put it off
    rig.Seconds(2);
    ExpectLetGo();
    rig.Tap("Press");
    Start("go");
    EXPECT_EQ(tutorial.CurrentTutorial(), nullptr) << "it held the player so once already";
}

TEST_F(TutorialTargets, APressDuringTheStepsDelayCompletesItOnceTheDelayIsOver) {
    ShowPanelWithButton();
    Load(Table(PressStep(R"("stepDelay": 1.6, )")));
    Start("go");
    rig.Seconds(0.9);
    rig.Tap("Press");
    rig.Seconds(0.4);
    ASSERT_NE(tutorial.CurrentTutorial(), nullptr);
    rig.Seconds(0.5);
    EXPECT_EQ(tutorial.CurrentTutorial(), nullptr);
    EXPECT_THAT(Completed(), Contains("t"));
    EXPECT_TRUE(InputEnabled());
    EXPECT_EQ(Dimming(), 0) << "the step was never drawn";
}

// The rule leaves alone a target that takes its time: a window that the step's own action opens.
TEST_F(TutorialTargets, ATargetOnAWindowThatTheStepOpensIsWaitedFor) {
    views.WindowShown.Subscribe(*this, [this](Window window) {
        engine::Node& node = views.Get(window)->GetNode();
        node.AddComponent<TutorialPanelElement>();
        node.Size = {300, 200};
        node.AddComponent<engine::Image>();
        node.AddComponent<engine::Button>();
        node.AddComponent<TutorialButtonClickCompleteCondition>().EventName = "pressed";
    });
    Load(Table(R"({"completeCondition": {"type": "customEvent", "target": "pressed"},
                   "action": {"type": "openWindow", "target": "eventsWindow"},
                   "highlights": [{"type": "gui", "target": "eventsWindow", "element": "x"}]})"));
    Start("go");
    rig.Seconds(3);
    ASSERT_NE(tutorial.CurrentTutorial(), nullptr);
    EXPECT_FALSE(InputEnabled());
    rig.Tap("EventsWindow");
    rig.Seconds(0.5);
    EXPECT_EQ(tutorial.CurrentTutorial(), nullptr);
    EXPECT_THAT(Completed(), Contains("t"));
}

}  // namespace
}  // namespace moraine::test
