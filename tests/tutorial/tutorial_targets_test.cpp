/*
 * Checks how an element of a window is found by name for the tutorial, and how pointer events are
 * relayed to it. Most tests build a few nodes on a bare stage and call the components directly, so
 * that neither hit testing nor a real window plays a part. The last test needs a whole screen,
 * because it goes through the helper that joins a window's own answer with that of its hub.
 */
#include <gmock/gmock.h>

#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "presentation/views/base_ui_controller.hpp"
#include "presentation/views/base_window_view.hpp"
#include "tests/support/screen_rig.hpp"
#include "tests/support/test_stage.hpp"
#include "tutorial/targets/tutorial_pointer_handler.hpp"
#include "tutorial/targets/tutorial_window_hub.hpp"
#include "tutorial/tutorial_gui_helper.hpp"

namespace moraine::test {
namespace {

// Counts the relayed calls that reach it.
class RelayedCalls : public engine::Component,
                     public ITutorialPointerDownHandler,
                     public ITutorialPointerUpHandler,
                     public ITutorialPointerClickHandler {
public:
    void OnPointerDown(const engine::PointerEventData&) override { ++Downs; }
    void OnPointerUp(const engine::PointerEventData&) override { ++Ups; }
    void OnPointerClick(const engine::PointerEventData&) override { ++Clicks; }

    int Downs = 0;
    int Ups = 0;
    int Clicks = 0;
};

// A window that offers its elements itself, and has none of the names asked here.
class OwnTargets : public BaseUIController, public ITutorialWindowTarget {
public:
    // Fails in the two ways a window can: by throwing for one name and by returning null for the
    // others. The search test uses both to see that the hub is asked afterwards.
    engine::Node* GetTutorialElement(std::string_view elementName) override {
        if (elementName == "broken") {
            throw std::runtime_error("no such card");
        }
        return nullptr;
    }
};

// Keeps the stage, one default event that the tests hand to the relay, and the canvas group above
// the element. Switching that group on and off is how a test makes the element interactable or
// not.
class TutorialTargetComponents : public testing::Test {
protected:
    // A node under a canvas group; components are found at creation, so the relay comes last.
    engine::Node& Element() {
        engine::Node& group = engine::Node::Create("Group", &stage.Canvas);
        _group = &group.AddComponent<engine::CanvasGroup>();
        engine::Node& element = engine::Node::Create("Element", &group);
        element.Size = {200, 100};
        return element;
    }
    // Element has to be called first, since the group is null until then.
    void SetInteractable(bool interactable) { _group->Interactable = interactable; }

    TestStage stage;
    const engine::PointerEventData pointer;

private:
    engine::CanvasGroup* _group = nullptr;
};

TEST_F(TutorialTargetComponents, AHubAnswersFromItsTableWithSelfForItselfAndTheFirstRegistrationStays) {
    engine::Node& window = engine::Node::Create("Window", &stage.Canvas);
    auto& hub = window.AddComponent<TutorialWindowHub>();
    auto& a = engine::Node::Create("A", &window).AddComponent<TutorialWindowElement>();
    auto& b = engine::Node::Create("B", &window).AddComponent<TutorialWindowElement>();
    auto& other = engine::Node::Create("Other", &window).AddComponent<TutorialWindowElement>();
    hub.RegisterTutorialElement("A", a);
    hub.RegisterTutorialElement("B", b);
    // A second element under a name already taken must not replace the first, so B is still
    // expected to answer with the node of b.
    hub.RegisterTutorialElement("B", other);

    EXPECT_EQ(hub.GetTutorialElement("A"), &a.GetNode());
    EXPECT_EQ(hub.GetTutorialElement("B"), &b.GetNode());
    // This name was not registered above; the hub answers it with its own node.
    EXPECT_EQ(hub.GetTutorialElement("self"), &window);
    EXPECT_EQ(hub.GetTutorialElement("C"), nullptr);

    auto& panel = engine::Node::Create("Panel", &stage.Canvas).AddComponent<TutorialPanelElement>();
    // A panel has no table to look in, so even an empty name leads to the panel's node.
    for (const char* name : {"", "self", "anything"}) {
        EXPECT_EQ(panel.GetTutorialElement(name), &panel.GetNode()) << name;
    }
}

// As windows have them: the table in the template, and what an element hides for a capture.
TEST_F(TutorialTargetComponents, AHubsTableComesFromItsTemplateAndAnElementHidesWhatItNamesForACapture) {
    // The table's key is "card" while the node is called "Card", so the lookup below can't succeed
    // by comparing the key with the node's name as it stands.
    engine::Node& window =
        stage.ShowJson(R"({"Components": {"TutorialWindowHub": {"_tutorialObjects": {"card": "Card"}}},
        "Children": [{"Name": "Card", "Components": {"TutorialWindowElement": {"_objectsToHide": ["Price", "Badge"]}},
                      "Children": [{"Name": "Price"}, {"Name": "Badge"}, {"Name": "Icon"}]}]})");
    auto& hub = window.RequireComponent<TutorialWindowHub>();
    engine::Node& card = *window.Find("Card");
    ASSERT_EQ(hub.GetTutorialElement("card"), &card);
    card.RequireComponent<TutorialWindowElement>().PresetForCapture();
    // The check reads the flag of the node itself, so a hidden parent could not make it pass. Icon
    // is not in the list and serves as the counterexample.
    EXPECT_FALSE(card.Find("Price")->IsActiveSelf());
    EXPECT_FALSE(card.Find("Badge")->IsActiveSelf());
    EXPECT_TRUE(card.Find("Icon")->IsActiveSelf());
}

TEST_F(TutorialTargetComponents, APressIsRelayedOnlyUnderAnInteractableGroupButItsReleaseAlways) {
    engine::Node& element = Element();
    auto& calls = element.AddComponent<RelayedCalls>();
    auto& relay = element.AddComponent<TutorialPointerHandler>();
    relay.OnPointerDown(pointer);
    relay.OnPointerClick(pointer);
    relay.OnPointerUp(pointer);
    // Under an interactable group each of the three calls gets through once. These counts are the
    // base for the second round.
    EXPECT_EQ(std::tuple(calls.Downs, calls.Clicks, calls.Ups), std::tuple(1, 1, 1));

    SetInteractable(false);
    relay.OnPointerDown(pointer);
    relay.OnPointerClick(pointer);
    relay.OnPointerUp(pointer);
    // Press and click stay at 1, while the release goes up to 2. A control pressed before its
    // group was switched off would stay pressed if the release were held back too.
    EXPECT_EQ(std::tuple(calls.Downs, calls.Clicks, calls.Ups), std::tuple(1, 1, 2));
}

TEST_F(TutorialTargetComponents, ARelayedPressPressesTheElementsOwnControl) {
    engine::Node& element = Element();
    auto& button = element.AddComponent<engine::Button>();
    element.AddComponent<TutorialPointerEventSender>();
    auto& relay = element.AddComponent<TutorialPointerHandler>();
    relay.OnPointerDown(pointer);
    EXPECT_TRUE(button.IsPressed());
    // The group is switched off between press and release, the one order in which a swallowed
    // release would leave the button down.
    SetInteractable(false);
    relay.OnPointerUp(pointer);
    EXPECT_FALSE(button.IsPressed()) << "released whatever the group says";
}

TEST_F(TutorialTargetComponents, ADraggedElementGoesBackOnlyWhenResetIsOnAndIgnoresPressesOnItsWay) {
    engine::Node& element = Element();
    auto& calls = element.AddComponent<RelayedCalls>();
    auto& relay = element.AddComponent<TutorialPointerHandler>();
    const engine::Vec2 start = element.WorldPosition();
    const engine::Vec2 dropped = start + engine::Vec2(300, -200);

    relay.TutorialPointerDown(pointer);
    // Moving the node between press and release stands in for the drag.
    element.SetWorldPosition(dropped);
    relay.TutorialPointerUp(pointer);
    // A whole second is longer than the way back is given further down, so an unchanged position
    // means that no move was started.
    stage.Driver.Step(1);
    EXPECT_EQ(element.WorldPosition(), dropped) << "reset is off";

    relay.EnableResetable(true);
    relay.TutorialPointerDown(pointer);  // the start stays where the first press was
    // The element still lies where it was dropped. This release has to send it to the place of the
    // first press, which was noted while reset was still off.
    relay.TutorialPointerUp(pointer);
    stage.Driver.Step(0.25);
    // A quarter of a second into the way back, this pair must not reach the listener. Two pairs
    // came before it, hence the counts of 2 and 2.
    relay.TutorialPointerDown(pointer);
    relay.TutorialPointerUp(pointer);
    EXPECT_EQ(std::tuple(calls.Downs, calls.Ups), std::tuple(2, 2)) << "ignored while moving back";
    // With the 0.25 s before, 0.55 s have passed since the release that started the move, and by
    // then the element has to be back.
    stage.Driver.Step(0.3);
    EXPECT_NEAR(element.WorldPosition().x, start.x, 0.01);
    EXPECT_NEAR(element.WorldPosition().y, start.y, 0.01);
    // Once the element has arrived, the relay must listen again.
    relay.TutorialPointerClick(pointer);
    EXPECT_EQ(calls.Clicks, 1);
}

// The search asks the window first and its hub second, and a window that throws counts as having nothing.
TEST(TutorialElementSearch, AWindowThatHasNothingOfThatNameLetsItsHubAnswer) {
    ScreenRig rig;
    auto& helper = rig.Get<TutorialGUIHelper>();
    engine::Node& window = engine::Node::Create("Window", &rig.Views().GetCanvas().GetNode());
    window.AddComponent<engine::CanvasGroup>();
    window.AddComponent<BaseWindowView>();
    auto& controller = window.AddComponent<OwnTargets>();
    auto& hub = window.AddComponent<TutorialWindowHub>();
    auto& card = engine::Node::Create("Card", &window).AddComponent<TutorialWindowElement>();
    hub.RegisterTutorialElement("card", card);

    // The controller returns null for this name, so the answer can only come from the hub's table.
    EXPECT_EQ(helper.FindGuiElement(&controller, "card"), &card.GetNode());
    // The controller does not know "self" either, and the hub answers with the node it sits on,
    // which is the window.
    EXPECT_EQ(helper.FindGuiElement(&controller, "self"), &window);
    EXPECT_EQ(helper.FindGuiElement(&controller, "slider"), nullptr);
    // The controller throws for this name. The exception must not leave the search, and the hub
    // must still be asked.
    hub.RegisterTutorialElement("broken", card);
    EXPECT_EQ(helper.FindGuiElement(&controller, "broken"), &card.GetNode());
    // Without a controller there is no hub to turn to, even though one on the screen knows the
    // name.
    EXPECT_EQ(helper.FindGuiElement(nullptr, "card"), nullptr);
}

}  // namespace
}  // namespace moraine::test
