/*
 * Drives one button and its neighbouring widgets through simulated pointer events and a stepped
 * clock. The fixture puts a MainButton into a panel that has its own canvas group, and counts the
 * button's clicks. Tests move the pointer and then let time pass through the rig, because clicks,
 * holds and animations finish on later frames rather than inside the call that starts them.
 */
#include <gmock/gmock.h>

#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/text.hpp"
#include "presentation/input/custom_input_module.hpp"
#include "presentation/views/view_manager.hpp"
#include "presentation/widgets/animated_click_button.hpp"
#include "presentation/widgets/hold_button.hpp"
#include "presentation/widgets/localize.hpp"
#include "presentation/widgets/point_events_receiver.hpp"
#include "presentation/widgets/ready_to_use_animations.hpp"
#include "tests/support/screen_rig.hpp"

namespace moraine::test {
namespace {

using engine::Vec2;

class Widgets : public testing::Test, public engine::Scope {
protected:
    Widgets() {
        button.Button().OnClick.Subscribe(*this, [this] { ++clicks; });
        rig.Frames();
    }

    engine::Node& MakePanel() {
        engine::Node& node = engine::Node::Create("Panel", &rig.Views().GetCanvas().GetNode());
        node.AddComponent<engine::CanvasGroup>();
        return node;
    }
    // Resets the count first, so the result covers this gesture alone. The wait at the end is
    // needed because a click arrives only after the press animation.
    int ClicksFrom(Vec2 press, Vec2 via, Vec2 release) {
        clicks = 0;
        rig.Press(press);
        rig.Move(via);
        rig.Move(release);
        rig.Release();
        rig.Seconds(0.4);
        return clicks;
    }

    // Declaration order matters: the panel is created under the rig's canvas, and the button is
    // instantiated under the panel.
    ScreenRig rig;
    engine::Node& panel = MakePanel();
    AnimatedClickButton& button =
        rig.Template("MainButton").Instantiate(&panel).RequireComponent<AnimatedClickButton>();
    const Vec2 centre{270, 600};  // the button is 220 pixels wide
    int clicks = 0;
};

TEST_F(Widgets, AQuickTapClicksOnceAfterThePressAnimation) {
    rig.Press(centre);
    rig.Release();
    EXPECT_EQ(clicks, 0);
    EXPECT_LT(button.GetNode().Scale.x, 1);
    rig.Seconds(0.4);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.GetNode().Scale, Vec2(1));
}

TEST_F(Widgets, SlidingOffCancelsTheClickOnlyBeyondTwentyPixels) {
    const Vec2 edge = centre + Vec2(100, 0);
    const Vec2 outside = centre + Vec2(200, 0);
    EXPECT_EQ(ClicksFrom(edge, outside, outside), 0);
    // The release lands 118 pixels from the centre, 8 past the half width of 110, and still clicks
    // although the pointer was much further out on the way.
    EXPECT_EQ(ClicksFrom(edge, outside, edge + Vec2(18, 0)), 1);
    // A slide of 60 pixels that stays inside the button does not cancel.
    EXPECT_EQ(ClicksFrom(centre, centre, centre + Vec2(60, 0)), 1);
}

TEST_F(Widgets, AButtonLocksItsWholePanelAndComesBackUpIfLockedWhileHeld) {
    rig.Press(centre);
    rig.Seconds(0.2);
    // Locking in mid-press must both swallow the click and return the scale to 1, which the checks
    // after the release confirm.
    button.Interactable(false);
    EXPECT_FALSE(panel.RequireComponent<engine::CanvasGroup>().Interactable);
    rig.Release();
    EXPECT_EQ(ClicksFrom(centre, centre, centre), 0);
    EXPECT_EQ(button.GetNode().Scale, Vec2(1));

    button.Interactable(true);
    // Unlike Interactable, Active(false) leaves the button clickable.
    button.Active(false);
    EXPECT_EQ(ClicksFrom(centre, centre, centre), 1);
}

TEST_F(Widgets, TheGateOpensOnlyWhenEverySourceAgreesOrForAMarker) {
    auto& gate = rig.Get<IInputController>();
    gate.SetInputEnabled(InputSource::Tutorial, false);
    gate.SetInputEnabled(InputSource::CrossSceneLoader, false);
    // Reopening one source leaves the gate shut, as the other still blocks it.
    gate.SetInputEnabled(InputSource::Tutorial, true);
    EXPECT_THAT(gate.InputBlockers(), testing::ElementsAre("CrossSceneLoader"));
    EXPECT_EQ(ClicksFrom(centre, centre, centre), 0);

    // The marker sits on the panel, an ancestor of the button, and lets the press through while
    // the gate is still shut.
    panel.AddComponent<CustomInputObject>();
    int presses = 0;
    button.GetComponent<PointEventsReceiver>()->OnPointerDowned.Subscribe(*this,
                                                                          [&](const auto&) { ++presses; });
    rig.Press(centre);
    rig.Seconds(0.5);
    rig.Release();
    rig.Seconds(0.4);
    EXPECT_EQ(presses, 1);
    // ClicksFrom set the count back to 0 above, so this 1 comes from the marked press.
    EXPECT_EQ(clicks, 1);

    gate.SetInputEnabled(InputSource::CrossSceneLoader, true);
    EXPECT_TRUE(gate.GetInputEnabled());
}

TEST_F(Widgets, AHoldRepeatsOnlyAfterItsDelay) {
    auto& hold = button.GetNode().AddComponent<HoldButton>();
    std::string calls;
    hold.OnStartHold.Subscribe(*this, [&] { calls += '('; });
    hold.Hold.Subscribe(*this, [&] { calls += '.'; });
    hold.OnEndHold.Subscribe(*this, [&] { calls += ')'; });
    // The 0.5 s press ends before the delay and adds only ")", an end without a start. The 1.05 s
    // press adds "(", four or five repeats and ")".
    for (const double seconds : {0.5, 1.05}) {
        rig.Press(centre);
        rig.Seconds(seconds);
        rig.Release();
    }
    EXPECT_THAT(calls, testing::MatchesRegex(R"(\)\(\.{4,5}\))"));
}

TEST_F(Widgets, ALabelKeepsItsTermWhenGivenAnEmptyOne) {
    engine::Node& label = rig.Find("MainButton/Label");
    auto& localize = label.AddComponent<Localize>();
    localize.SetTerm("consent_accept", false);
    localize.SetTerm("");
    EXPECT_EQ(label.RequireComponent<engine::Text>().Value, "Accept");
}

TEST_F(Widgets, AJumpDipsRisesAndLandsWhereItBegan) {
    panel.Position.y = 100;
    EXPECT_FLOAT_EQ(ReadyToUseAnimations::DoJumpingSequence(panel).Duration(), 1.05f);
    float lowest = 100;
    float highest = 100;
    // The frames must outlast the 1.05 s sequence, since the landing is checked after the loop.
    // From 100, the panel dips by 7.5 and rises by 30.
    for (int frame = 0; frame < 70; ++frame) {
        rig.Frames();
        lowest = std::min(lowest, panel.Position.y);
        highest = std::max(highest, panel.Position.y);
    }
    EXPECT_NEAR(lowest, 92.5f, 0.1f);
    EXPECT_NEAR(highest, 130, 0.1f);
    EXPECT_FLOAT_EQ(panel.Position.y, 100);
    EXPECT_EQ(panel.Scale, Vec2(1));
}

TEST_F(Widgets, AChangeOfNoDurationReportsItsStartAndThenItsTarget) {
    std::vector<float> values;
    ReadyToUseAnimations::CoroutineChange(2, 5, 0, [&](float value) { values.push_back(value); });
    // Extra frames would expose a repeated report: exactly two values, 2 and then 5, may arrive.
    rig.Frames(3);
    EXPECT_THAT(values, testing::ElementsAre(2, 5));
}

}  // namespace
}  // namespace moraine::test
