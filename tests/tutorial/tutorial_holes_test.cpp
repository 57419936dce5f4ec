#include "tutorial/views/tutorial_holes.hpp"

#include <gmock/gmock.h>

namespace moraine::test {
namespace {

using engine::Vec2;
using testing::ElementsAre;

TEST(TutorialHoles, AQuadIsCentredOnItsOrigin) {
    const engine::Mesh quad = TutorialBaseHole::createQuad({100, 40});
    EXPECT_THAT(quad.Vertices, ElementsAre(Vec2(-50, -20), Vec2(50, -20), Vec2(-50, 20), Vec2(50, 20)));
    EXPECT_THAT(quad.Triangles, ElementsAre(0, 2, 1, 2, 3, 1));
}

TEST(TutorialHoles, ARoundedRectangleIsAFanWithCornersOfTwenty) {
    const engine::Mesh rectangle = TutorialBaseHole::createRectangle(100, 50);
    ASSERT_EQ(rectangle.Vertices.size(), 17u);
    const std::pair<int, Vec2> expected[] = {{1, {0, 50}},  {2, {80, 50}},   {4, {100, 30}}, {5, {100, 0}},
                                             {9, {0, -50}}, {13, {-100, 0}}, {16, {-80, 50}}};
    for (const auto& [index, point] : expected) {
        EXPECT_NEAR(rectangle.Vertices[index].x, point.x, 1e-4) << index;
        EXPECT_NEAR(rectangle.Vertices[index].y, point.y, 1e-4) << index;
    }
    ASSERT_EQ(rectangle.Triangles.size(), 48u);
    EXPECT_THAT(std::vector(rectangle.Triangles.end() - 3, rectangle.Triangles.end()), ElementsAre(0, 16, 1));
}

TEST(TutorialHoles, AnEllipseHasSixtyFourTriangles) {
    const engine::Mesh ellipse = TutorialBaseHole::createEllipse(30, 20);
    EXPECT_EQ(ellipse.Vertices.size(), 65u);
    EXPECT_EQ(ellipse.Triangles.size(), 64u * 3);
    EXPECT_NEAR(ellipse.Vertices[17].x, 30, 1e-4);  // a quarter of the way round
}

}  // namespace
}  // namespace moraine::test
