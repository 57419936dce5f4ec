/*
 * Taps, drags and types through the driver on a test stage and checks which node answers. Build
 * hangs the given children under a stretched root and makes each button append its name to one
 * string, which TapAt takes and empties, so an expectation sees just its own tap. Places are in
 * pixels with y downwards and sizes in canvas units.
 */
#include <sstream>

#include "engine/data/json.hpp"
#include "engine/input/input_module.hpp"
#include "engine/input/tap_area.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/input_field.hpp"
#include "tests/support/test_stage.hpp"
#include "tools/driver/commands.hpp"

namespace engine {
namespace {

using testing::ElementsAre;

// At 540x1200 a canvas unit is half a pixel.
constexpr Vec2 Centre{270, 600};

class PointerTest : public testing::Test, protected moraine::test::TestStage {
protected:
    void Build(const std::string& children) {
        Root = &ShowJson(R"({"Stretch": true, "Components": {"CanvasGroup": {}}, "Children": [)" + children +
                         "]}");
        for (Button* button : Root->GetComponentsInChildren<Button>()) {
            button->OnClick.Subscribe(*button, [this, button] { Clicked += button->GetNode().Name; });
        }
    }

    std::string TapAt(Vec2 place) {
        Driver.Tap(place);
        return std::exchange(Clicked, "");
    }

    Node* Root = nullptr;
    std::string Clicked;
};

// Front comes later in the tree, so it covers the middle of Back. It reaches 50 px from the centre
// and Back 100 px, so a tap 70 px off finds Back alone. Front has no image itself: the hit on Icon
// goes up to the button.
constexpr auto TwoButtons = R"(
    {"Name": "Back", "Size": [400, 400], "Components": {"Image": {}, "Button": {}}},
    {"Name": "Group", "Components": {"CanvasGroup": {}}, "Children": [
      {"Name": "Front", "Size": [200, 200], "Components": {"Button": {}}, "Children": [
        {"Name": "Icon", "Stretch": true, "Components": {"Image": {}}}]}]})";

TEST_F(PointerTest, GroupsLockOrLetThrough) {
    Build(TwoButtons);
    auto& group = Root->Find("Group")->RequireComponent<CanvasGroup>();
    EXPECT_EQ(TapAt(Centre), "Front");
    EXPECT_EQ(TapAt(Centre + 70.f), "Back");

    group.Alpha = 0;
    EXPECT_EQ(TapAt(Centre), "Front");
    // A locked group still stops the tap, so Back does not answer from under it until
    // BlocksRaycasts is off too.
    group.Interactable = false;
    EXPECT_EQ(TapAt(Centre), "");
    ASSERT_EQ(Driver.Buttons().size(), 1u);
    EXPECT_EQ(TapAt(Driver.Buttons()[0].Position), "Back");
    group.BlocksRaycasts = false;
    EXPECT_EQ(TapAt(Centre), "Back");
    Root->RequireComponent<CanvasGroup>().Interactable = false;
    EXPECT_EQ(TapAt(Centre), "");
}

TEST_F(PointerTest, SortingOverridesTreeOrderAndTheCanvasCanBeSwitchedOff) {
    Build(TwoButtons);
    // The layer alone changes nothing until OverrideSorting is set.
    auto& raised = Root->Find("Back")->AddComponent<engine::Canvas>();
    raised.SortingLayer = SortingLayer::Tutorial;
    EXPECT_EQ(TapAt(Centre), "Front");
    raised.OverrideSorting = true;
    EXPECT_EQ(TapAt(Centre), "Back");

    Camera::Main().SetLayerVisible(Layer::UI, false);
    EXPECT_EQ(TapAt(Centre), "");
    // Shown again first, so that the last tap depends on the raycaster alone.
    Camera::Main().SetLayerVisible(Layer::UI, true);
    Canvas.RequireComponent<engine::Canvas>().RaycasterEnabled = false;
    EXPECT_EQ(TapAt(Centre), "");
}

TEST_F(PointerTest, NestedClipsBothCount) {
    Build(R"({"Name": "Wide", "Size": [400, 100], "Components": {"Clip": {}}, "Children": [
      {"Name": "Tall", "Size": [100, 400], "Components": {"Clip": {}}, "Children": [
        {"Name": "Big", "Size": [800, 800], "Components": {"Image": {}, "Button": {}}}]}]})");
    // Wide reaches 100 by 25 px from the centre and Tall 25 by 100 px. Thus 20 px is inside both,
    // 40 px sideways leaves Tall and 40 px down leaves Wide.
    EXPECT_EQ(TapAt(Centre + 20.f), "Big");
    EXPECT_EQ(TapAt(Centre + Vec2(40, 0)), "");
    EXPECT_EQ(TapAt(Centre + Vec2(0, 40)), "");
}

TEST_F(PointerTest, HitsFollowTheCameraAndThePillarbox) {
    Build(R"({"Name": "Corner", "Anchor": [0, 0], "Pivot": [0, 0], "Size": [200, 200],
              "Components": {"Image": {}, "Button": {}}})");
    Node& die = Node::Create("Die");
    die.Position = {1000, 100};
    die.Size = {20, 20};
    die.AddComponent<TapArea>().OnPress.Subscribe(die, [this] { Clicked += "Die"; });
    Camera::Main().Position = {1000, 0};
    Camera::Main().OrthographicSize = 300;
    // The canvas takes 675 of the 1675 px, which leaves bars of 500 px, so Corner begins at x =
    // 500. The camera shows 300 units above its middle at 2 px each, so the die at height 100 is
    // at y = 600 - 200 = 400.
    Screen::Current().Resize({1675, 1200});
    Driver.Frames();

    EXPECT_EQ(Canvas.Size, Vec2(1350, 2400));
    EXPECT_EQ(TapAt({505, 1195}), "Corner");
    EXPECT_EQ(TapAt({495, 1195}), "");
    EXPECT_EQ(TapAt({837, 400}), "Die");
}

TEST_F(PointerTest, TheGateStopsPressesAndReleases) {
    struct Gate : InputModule {
        PointerAccess AccessTo(const Node& hit, bool) const override {
            return hit.Name == Open ? PointerAccess::Full : PointerAccess::None;
        }
        std::string Open = "Back";
    };
    Build(TwoButtons);
    // With the stage's own module off, Gate alone decides. A hit that it refuses on Front does not
    // fall through to Back.
    Canvas.RequireComponent<InputModule>().SetEnabled(false);
    Gate& gate = Canvas.AddComponent<Gate>();
    EXPECT_EQ(TapAt(Centre), "");
    EXPECT_FALSE(Driver.FindButton("Canvas/Test/Group/Front"));
    EXPECT_EQ(TapAt(Centre + 70.f), "Back");

    Driver.Press(Centre + 70.f);
    // The press was let in, but the release is refused: it gives no click and must not leave the
    // button pressed.
    gate.Open = "";
    Driver.Release();
    EXPECT_EQ(Clicked, "");
    EXPECT_FALSE(Root->Find("Back")->RequireComponent<Button>().IsPressed());
}

TEST_F(PointerTest, DraggingScrollsWithinBoundsAndDoesNotClick) {
    Build(
        R"({"Name": "View", "Size": [400, 400], "Components": {"Clip": {}, "ScrollView": {"Content": "List"}},
              "Children": [{"Name": "List", "Size": [400, 1000], "Position": [0, -300],
                            "Components": {"Image": {}, "Button": {}}}]})");
    const Node& list = *Root->Find("View/List");
    Driver.Press(Centre);
    // 50 px are 100 units, from -300 to -200. The list is 600 units longer than the view, so it
    // rests between -300 and 300, however far it is pulled.
    Driver.Move(Centre - Vec2(0, 50));
    EXPECT_NEAR(list.Position.y, -200, 0.1);
    Driver.Move(Centre - Vec2(0, 500));
    Driver.Move(Centre - Vec2(0, 499));
    Driver.Release();
    Driver.Step(2);
    EXPECT_NEAR(list.Position.y, 300, 0.1);
    EXPECT_EQ(Clicked, "");
    EXPECT_EQ(TapAt(Centre), "List");
}

TEST_F(PointerTest, AFieldTakesTextOnlyWhileFocused) {
    Build(R"({"Name": "Field", "Size": [600, 200],
              "Components": {"Image": {}, "InputField": {"Label": "Label", "CharacterLimit": 5}},
              "Children": [{"Name": "Label", "Stretch": true, "Components": {"Text": {}}}]})");
    // The field has focus only between the two taps. The limit of 5 counts characters, not bytes:
    // it drops the "!", and the backspace then removes one whole character.
    std::istringstream script(
        "type no\ntap Canvas/Test/Field\ntype a 楽しい!\nkey backspace\ntap 1 1\ntype no\n"
        "tap Nothing\nstep x\nuntil Nothing 0.5\nquit\nstep 1\n");
    std::stringstream output;
    ServeCommands(Driver, script, output);

    std::string outcomes;
    for (std::string line; std::getline(output, line);) {
        outcomes += Json::Parse(line).At("ok").AsBool() ? '+' : '-';
    }
    EXPECT_EQ(outcomes, "++++++---+");
    // The wait that fails takes 0.5 s, or 30 frames. The step after quit is neither run nor
    // answered.
    EXPECT_NEAR(Driver.Time(), (1 + 4 + 2 * 9 + 30) / 60.0, 1e-6);
    EXPECT_THAT(Driver.Texts(), ElementsAre(testing::Field(&moraine::SeenText::Text, "a 楽し")));
}

}  // namespace
}  // namespace engine
