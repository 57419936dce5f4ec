#include "engine/platform/preferences.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/dimmer.hpp"
#include "tests/game/board/small_level.hpp"
#include "tutorial/tutorial_activity.hpp"

namespace moraine::test {
namespace {

using engine::Vec2;

// The shipped tutorials, in the first level: the first roll lands on a stat cell, which a spotlight shows.
// The screen is large enough for a pixel to be a small part of the spotlight's fading edge.
class CellSpotlight : public SmallLevel {
protected:
    CellSpotlight()
        : SmallLevel({.Size = {1080, 1920}, .Rebind = [](engine::Container& services) {
                          services.Get<engine::Preferences>().SetInt("TutorialEnabled", 1);
                      }}) {}

    Vec2 CellAt(int index) {
        const int count = static_cast<int>(Board().Cells().size());
        const ICell& cell = *std::next(Board().Cells().begin(), (index + count) % count)->second;
        return cell.CellPoint().ViewRefPoint().WorldPosition();
    }

    // The frame as drawn, without the spotlight, and without the dimmed screen.
    struct Shots {
        engine::Pixels Drawn;
        engine::Pixels Unlit;
        engine::Pixels Bare;
    };
    Shots Capture() {
        auto& dimmer = *Find("Tutorial/BlackScreen").GetComponent<engine::Dimmer>();
        auto& hole = *Find("Tutorial/GeometryHole/Mask").GetComponent<engine::SoftHole>();
        Shots shots{.Drawn = Game.Capture()};
        hole.SetEnabled(false);
        shots.Unlit = Game.Capture();
        dimmer.SetEnabled(false);
        shots.Bare = Game.Capture();
        dimmer.SetEnabled(true);
        hole.SetEnabled(true);
        return shots;
    }
    // How much the spotlight clears a place of the world: 0 where the screen stays dimmed, 1 where it shows
    // what lies under. What is drawn over the dimmed screen (a pointer, a bubble) counts for nothing.
    static float Clear(const Shots& shots, Vec2 world) {
        const Vec2 window = engine::Camera::Main().WorldToWindow() * world;
        float cleared = 0;
        float dimmed = 0;
        for (int y = -2; y <= 2; ++y) {
            for (int x = -2; x <= 2; ++x) {
                const auto at = static_cast<std::size_t>(
                    ((static_cast<int>(window.y) + y) * shots.Drawn.Width + static_cast<int>(window.x) + x) *
                    4);
                for (int channel = 0; channel < 3; ++channel) {
                    const float unlit = shots.Unlit.Rgba.at(at + channel);
                    cleared += shots.Drawn.Rgba.at(at + channel) - unlit;
                    dimmed += shots.Bare.Rgba.at(at + channel) - unlit;
                }
            }
        }
        return dimmed > 0 ? cleared / dimmed : 0;
    }
};

// A cell's spotlight keeps to the cell: it clears the cell and no part of the cells beside it.
TEST_F(CellSpotlight, LightsItsCellAndNoneOfTheCellsBesideIt) {
    Start();
    Until([this] { return TutorialActivity::Current().IsTutorialActive && CanPressRoll(); });
    Seconds(4.5);  // the welcome, before the roll's step
    Driver.Tap("DicePanel/RollButton");
    Until([this] { return Board().StopMoveCell() != nullptr; });
    Seconds(1.2);  // the dimmed screen and the hole come in
    ASSERT_TRUE(Board().IsMoving());
    ASSERT_TRUE(TutorialActivity::Current().IsTutorialActive);
    const int stop = Board().StopMoveCell()->Index();
    const Shots shots = Capture();

    const Vec2 centre = CellAt(stop);
    EXPECT_GT(Clear(shots, centre), 0.9f) << "the cell itself";
    for (const int beside : {stop - 1, stop + 1}) {
        // Its middle, and the points half way from there to its corners.
        const Vec2 middle = CellAt(beside);
        const Vec2 half = glm::abs(middle - centre) / 2.f;
        for (const Vec2 towards :
             {Vec2(0), Vec2(half.x, 0), Vec2(-half.x, 0), Vec2(0, half.y), Vec2(0, -half.y)}) {
            EXPECT_LT(Clear(shots, middle + towards), 0.05f)
                << "cell " << beside << " at " << towards.x << ", " << towards.y;
        }
    }

    // Its own diamond, whose corners are the middles of the sides of the rectangle that the step to the next
    // cell spans twice: the fading edge ends on it all round, so that on its corners and the middles of its
    // sides the light has all but gone, and a little outside them it has gone.
    const Vec2 half = glm::abs(CellAt(stop + 1) - centre);
    float onTheEdge = 0;
    for (const Vec2 towards :
         {Vec2(half.x, 0), Vec2(-half.x, 0), Vec2(0, half.y), Vec2(0, -half.y), half / 2.f, -half / 2.f,
          Vec2(half.x, -half.y) / 2.f, Vec2(-half.x, half.y) / 2.f}) {
        onTheEdge += Clear(shots, centre + towards) / 8;
        EXPECT_LT(Clear(shots, centre + 1.05f * towards), 0.02f)
            << "outside, at " << towards.x << ", " << towards.y;
    }
    EXPECT_LT(onTheEdge, 0.035f);
}

}  // namespace
}  // namespace moraine::test
