/*
 * Checks the geometry of the tutorial's holes on two levels. The plain tests call the mesh
 * builders directly and compare vertices and triangle indices. The fixture builds a whole screen,
 * puts targets of known size on its canvas, shows a soft highlight on one of them and reads back
 * the rectangle of the newest hole. That rectangle is in world space, so it is taken into the
 * target's own space before it is compared with the target's size.
 */
#include "tutorial/views/tutorial_holes.hpp"

#include <gmock/gmock.h>

#include "engine/assets/catalogue.hpp"
#include "engine/assets/sprite.hpp"
#include "engine/ui/image.hpp"
#include "presentation/resources/i_resource_manager.hpp"
#include "tests/support/screen_rig.hpp"
#include "tutorial/model/step_highlight.hpp"
#include "tutorial/views/tutorial_view_controller.hpp"

namespace moraine::test {
namespace {

using engine::Vec2;
using testing::ElementsAre;

TEST(TutorialHoles, AQuadIsCentredOnItsOrigin) {
    const engine::Mesh quad = TutorialBaseHole::createQuad({100, 40});
    EXPECT_THAT(quad.Vertices, ElementsAre(Vec2(-50, -20), Vec2(50, -20), Vec2(-50, 20), Vec2(50, 20)));
    // The two triangles share the diagonal from vertex 1 to vertex 2 and turn the same way round,
    // clockwise with y upwards. Swapping two indices in one of them would make it face the other
    // way.
    EXPECT_THAT(quad.Triangles, ElementsAre(0, 2, 1, 2, 3, 1));
}

TEST(TutorialHoles, ARoundedRectangleIsAFanWithCornersOfTwenty) {
    const engine::Mesh rectangle = TutorialBaseHole::createRectangle(100, 50);
    // The fan has its hub at index 0 and 16 vertices on the rim. The arguments are half extents,
    // as the rim reaches x = 100 and y = 50. A corner of 20 runs from (100 - 20, 50) at index 2 to
    // (100, 50 - 20) at index 4.
    ASSERT_EQ(rectangle.Vertices.size(), 17u);
    const std::pair<int, Vec2> expected[] = {{1, {0, 50}},  {2, {80, 50}},   {4, {100, 30}}, {5, {100, 0}},
                                             {9, {0, -50}}, {13, {-100, 0}}, {16, {-80, 50}}};
    for (const auto& [index, point] : expected) {
        EXPECT_NEAR(rectangle.Vertices[index].x, point.x, 1e-4) << index;
        EXPECT_NEAR(rectangle.Vertices[index].y, point.y, 1e-4) << index;
    }
    ASSERT_EQ(rectangle.Triangles.size(), 48u);
    // The rim has 16 vertices and so 16 triangles, 48 indices. The last triangle has to go back to
    // vertex 1, or a wedge would stay open.
    EXPECT_THAT(std::vector(rectangle.Triangles.end() - 3, rectangle.Triangles.end()), ElementsAre(0, 16, 1));
}

TEST(TutorialHoles, AnEllipseHasSixtyFourTriangles) {
    const engine::Mesh ellipse = TutorialBaseHole::createEllipse(30, 20);
    EXPECT_EQ(ellipse.Vertices.size(), 65u);
    EXPECT_EQ(ellipse.Triangles.size(), 64u * 3);
    // The rim starts at index 1, so index 17 is 16 of 64 steps further on. There x is the full 30,
    // which shows that the arguments are radii and not diameters.
    EXPECT_NEAR(ellipse.Vertices[17].x, 30, 1e-4);  // a quarter of the way round
}

// A spotlight on an element among others, as a tab between tabs.
class Spotlights : public testing::Test {
protected:
    Spotlights() {
        view = rig.Get<IResourceManager>().InstantiatePrefabByName<TutorialViewController>(
            "Tutorial", ResourceGroup::core, nullptr);
    }
    engine::Node& Add(engine::Node& parent, const std::string& name, engine::Vec2 position,
                      engine::Vec2 size) {
        engine::Node& node = engine::Node::Create(name, &parent);
        node.Position = position;
        node.Size = size;
        node.AddComponent<engine::Image>().Sprite = engine::Require<engine::Sprite>("white_square");
        return node;
    }
    // Waits for the highlight to be shown before it reads the hole. The newest hole is taken
    // because a test may call this several times on one view. The coroutine takes the highlight by
    // value, so the pointer handed on stays valid until the coroutine ends.
    engine::Rect Spotlight(engine::Node& target, int expand) {
        GuiHighlight highlight;
        highlight.shape = HighlightShape::soft;
        highlight.expand = expand;
        rig.Await(engine::Task<>(
            [](TutorialViewController& view, engine::Node& target, GuiHighlight highlight) -> engine::Task<> {
                co_await view.ShowGuiHighlight(target, &highlight, 0, {});
            }(*view, target, highlight)));
        return view->GuiHoles().back()->Spotlight().value();
    }
    engine::Rect Local(const engine::Node& node, const engine::Rect& world) {
        return node.WorldTransform().Inverse().Bounds(world);
    }

    ScreenRig rig;
    TutorialViewController* view = nullptr;
};

// A tab standing on its bottom edge, with a hidden glow and label wider than itself and a halo round it:
// the spotlight covers the tab, and its soft edge goes no further than the widest edge allows.
TEST_F(Spotlights, FitWhatIsShownOfTheirTarget) {
    engine::Node& canvas = rig.Find("UiCanvas");
    engine::Node& tab = Add(canvas, "Tab", {0, -400}, {196, 200});
    // With the pivot on the bottom edge, the tab's own rectangle runs from y = 0 to 200 and its
    // centre is at y = 100, not at the origin. That is why centres are compared below.
    tab.Pivot = {0.5f, 0};
    Add(tab, "Light", {0, 0}, {260, 260}).SetActive(false);
    Add(tab, "Label", {0, -80}, {264, 60}).SetActive(false);
    Add(tab, "Halo", {0, 100}, {380, 380});
    Add(tab, "Icon", {0, 20}, {140, 140});
    rig.Frames(2);
    // The same bounds have to hold whatever expansion is asked for, from none up to 200, which is
    // more than the tab's own width of 196.
    for (const int expand : {0, 30, 200}) {
        const engine::Rect spot = Local(tab, Spotlight(tab, expand));
        const engine::Rect own = tab.LocalRect();
        constexpr float Edge = TutorialSoftMask::LargestEdge;
        EXPECT_LE(spot.Size.x, own.Size.x + 2 * Edge + 1) << expand;
        EXPECT_LE(spot.Size.y, own.Size.y + 2 * Edge + 1) << expand;
        EXPECT_NEAR(spot.Centre().x, own.Centre().x, 1) << expand;
        EXPECT_NEAR(spot.Centre().y, own.Centre().y, 1) << expand;
        // Without a lower bound, an empty rectangle in the right place would pass the checks
        // above.
        EXPECT_GE(spot.Size.x, own.Size.x) << expand;
    }
}

// What does belong to the element still counts: an icon wider than its button widens the hole.
TEST_F(Spotlights, GrowByWhatStandsOutOfTheirTarget) {
    engine::Node& canvas = rig.Find("UiCanvas");
    engine::Node& button = Add(canvas, "Button", {0, 0}, {300, 80});
    Add(button, "Icon", {0, 0}, {320, 40});
    rig.Frames(2);
    const engine::Rect spot = Local(button, Spotlight(button, 10));
    constexpr float Edge = TutorialSoftMask::LargestEdge;  // half of it on either side
    // The icon is the widest part with 320 and the button the highest with 80. The expansion of 10
    // is added once to each dimension, not once per side, which gives 330 and 90 before the soft
    // edge.
    EXPECT_NEAR(spot.Size.x, 330 + Edge, 0.5f);
    EXPECT_NEAR(spot.Size.y, 90 + Edge, 0.5f);
}

}  // namespace
}  // namespace moraine::test
