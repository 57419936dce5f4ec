/*
 * Checks that tutorial bubbles and the tap hint keep off what the player must read or press. The
 * first test feeds plain rectangles to FreePlace and confirms its answers with Overlap. The other
 * two build a whole screen in a rig, let simulated time pass so that the views settle, and then
 * compare world bounds with the same Overlap.
 */
#include "tutorial/views/tutorial_clearance.hpp"

#include <gmock/gmock.h>

#include "engine/render/camera.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/text.hpp"
#include "presentation/resources/i_resource_manager.hpp"
#include "tests/support/level_rig.hpp"
#include "tutorial/views/tutorial_view_controller.hpp"

namespace moraine::test {
namespace {

using engine::Rect;
using tutorial_clearance::FreePlace;
using tutorial_clearance::Overlap;

struct PlaceCase {
    const char* Name;
    std::vector<Rect> Obstacles;
    std::optional<float> Bottom;  // where the 100 high wanted rectangle at 400 ends up, if anywhere
};

TEST(TutorialClearance, FindsTheNearestFreePlaceUpOrDown) {
    // A Rect is its minimum corner and its size, and y grows upward, so the wanted rectangle
    // covers y 400 to 500.
    const Rect area{{0, 0}, {500, 1000}};
    const Rect wanted{{100, 400}, {300, 100}};
    // The expected values keep a gap of 12 from an obstacle. One over 350 to 450 gives 450 + 12 =
    // 462 going up, 62 away, against 350 - 12 - 100 = 238 going down, 162 away, so up wins. With
    // 380 to 580 and 200 to 300 taken, the 80 between them is too small; going down ends at 88,
    // 312 away, so 592 wins at 192. A place above 900 would end at 1012, past the area's 1000,
    // hence no answer.
    const PlaceCase cases[] = {
        {"free already", {{{0, 600}, {500, 50}}}, 400},
        {"pushed up by what is just below", {{{0, 350}, {500, 100}}}, 462},
        {"pushed down by what is just above", {{{0, 460}, {500, 100}}}, 348},
        {"past a gap too small for it", {{{0, 380}, {500, 200}}, {{0, 200}, {500, 100}}}, 592},
        {"past a second one in the way",
         {{{0, 380}, {500, 200}}, {{0, 600}, {500, 300}}, {{0, 0}, {500, 300}}},
         std::nullopt},
        {"beside it is no obstacle", {{{420, 0}, {80, 1000}}}, 400},
        {"under a tall one, inside the area", {{{0, 150}, {500, 800}}}, 38},
    };
    for (const auto& [name, obstacles, bottom] : cases) {
        const auto place = FreePlace(wanted, obstacles, area);
        // Stops the test on a mismatch, so that below a found place means that bottom holds a
        // value too.
        ASSERT_EQ(place.has_value(), bottom.has_value()) << name;
        if (place) {
            EXPECT_FLOAT_EQ(place->Min.y, *bottom) << name;
            // Only y may change: the move is purely vertical.
            EXPECT_EQ(place->Min.x, wanted.Min.x) << name;
            EXPECT_EQ(place->Size, wanted.Size) << name;
            for (const Rect& obstacle : obstacles) {
                EXPECT_FALSE(Overlap(*place, obstacle)) << name;
            }
        }
    }
}

// The event window opens while a step's bubble stands over where its title and picture come: the bubble
// moves off them and off its buttons, and the tap hint stands clear of everything on the screen.
TEST(TutorialClearance, TheBubbleAndTheTapHintLeaveAnOpenWindowReadable) {
    for (const auto& look : ScreenRig::EveryLook()) {
        ScreenRig rig(look);
        auto* view = rig.Get<IResourceManager>().InstantiatePrefabByName<TutorialViewController>(
            "Tutorial", ResourceGroup::core, nullptr);
        ASSERT_NE(view, nullptr);
        const engine::Rect screen = engine::Camera::Main().View();
        // Bubble and hint are up before the window opens, so they have to react to it rather than
        // be placed around it from the start.
        view->ShowBubbleWithoutCharacter({0, screen.Max().y - 500}, "tutorial_lap", false, false, 0);
        view->ShowTapToContinue();
        rig.Seconds(1);
        rig.Views().Show(Window::EventsWindow);
        for (const char* shown :
             {"HeaderCommon", "IconPanel", "Picture", "Story", "AgreeButton", "LeaveButton"}) {
            rig.Find(std::string("EventsWindow/") + shown)
                .SetActive(true);  // as an event of common rank has it
        }
        // Time for the bubble and the hint to move before their bounds are read.
        rig.Seconds(1);
        EXPECT_THAT(rig.Review("tutorial_over_window"), testing::IsEmpty());

        const engine::Node& bubble = *view->GetNode().Find("Canvas/Bubbles")->Children().at(0);
        const engine::Node& hint = *view->GetNode().Find("Canvas/TapToContinue");
        // A bubble that had faded out would pass the overlap checks below without having moved.
        ASSERT_EQ(bubble.RequireComponent<engine::CanvasGroup>().Alpha, 1) << look.Size.y;
        std::vector<const engine::Node*> kept = {&rig.Find("EventsWindow/HeaderCommon"),
                                                 &rig.Find("EventsWindow/Picture")};
        for (const engine::Button* button :
             rig.Find("EventsWindow").GetComponentsInChildren<engine::Button>()) {
            if (button->GetNode().Name != "TapButton") {
                kept.push_back(&button->GetNode());
            }
        }
        // A hidden node covers nothing that can be read, so its bounds must not count.
        std::erase_if(kept, [](const engine::Node* node) { return !node->IsActiveInHierarchy(); });
        // At most two of these are not buttons, so four or more means that at least two buttons
        // are really checked.
        EXPECT_GE(kept.size(), 4u) << look.Size.y;
        for (const engine::Node* node : kept) {
            EXPECT_FALSE(Overlap(bubble.WorldBounds(), node->WorldBounds()))
                << node->Name << " " << look.Size.y;
            EXPECT_FALSE(Overlap(hint.WorldBounds(), node->WorldBounds()))
                << node->Name << " " << look.Size.y;
        }
        EXPECT_FALSE(Overlap(hint.WorldBounds(), bubble.WorldBounds())) << look.Size.y;
        // Leaving the screen at the bottom would also avoid every overlap, so that is ruled out
        // here.
        EXPECT_GE(hint.WorldBounds().Min.y, screen.Min.y) << look.Size.y;
    }
}

// On the board, at every height, the tap hint stands clear of every button and every word on the screen.
TEST(TutorialClearance, TheTapHintStandsWhereNothingElseIs) {
    for (const int height : {960, 1200, 1260}) {
        LevelRig rig({.Size = {540, height}});
        rig.Start();
        rig.Seconds(3);
        auto* view = rig.Get<IResourceManager>().InstantiatePrefabByName<TutorialViewController>(
            "Tutorial", ResourceGroup::core, nullptr);
        ASSERT_NE(view, nullptr);
        view->ShowTapToContinue();
        rig.Seconds(2);
        const engine::Node& hint = *view->GetNode().Find("Canvas/TapToContinue");
        const engine::Node& canvas = rig.Find("UiCanvas");
        // Each entry pairs a label for the failure message with bounds in world space.
        std::vector<std::pair<std::string, Rect>> shown;
        for (const engine::Button* button : canvas.GetComponentsInChildren<engine::Button>()) {
            shown.emplace_back(button->GetNode().Name, button->GetNode().WorldBounds());
        }
        for (const engine::Text* text : canvas.GetComponentsInChildren<engine::Text>()) {
            if (!text->Value.empty()) {
                const engine::Node& node = text->GetNode();
                // Measures the words themselves instead of the node's box, which can differ in
                // size, and brings them from the node's space into the world's.
                shown.emplace_back(text->Value, node.WorldTransform().Bounds(text->TextBounds()));
            }
        }
        // Proves that the board's controls were collected; with an empty list the loop below would
        // pass without checking anything.
        EXPECT_THAT(shown,
                    testing::Contains(testing::Field(&std::pair<std::string, Rect>::first, "RollButton")));
        for (const auto& [name, bounds] : shown) {
            EXPECT_FALSE(Overlap(hint.WorldBounds(), bounds))
                << name << " " << height << " at " << bounds.Min.y << "+" << bounds.Size.y << " hint "
                << hint.WorldBounds().Min.y;
        }
        EXPECT_GE(hint.WorldBounds().Min.y, engine::Camera::Main().View().Min.y) << height;
    }
}

}  // namespace
}  // namespace moraine::test
