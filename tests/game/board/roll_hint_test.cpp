#include "engine/render/sprite_renderer.hpp"
#include "screens/hud/dice_panel.hpp"
#include "tests/game/board/small_level.hpp"

namespace moraine::test {
namespace {

constexpr float InactiveTime = 5;  // of the panel's template

// The arrow that the dice panel points at its roll button in the first location.
class RollHint : public SmallLevel {
protected:
    // The first roll takes the pin once round the board, into the second round.
    void FirstRollGoesRound() {
        Edit(FieldFile, [](engine::Json& field) {
            for (engine::Json& seed : field.Find("Seeds")->Items()) {
                seed.Set("DiceRolls", engine::Json::Parse("[24, 1, 1, 1]"));
            }
        });
    }
    engine::Node& Arrow() { return Find("DicePanel/Arrow"); }
    bool Shown() {
        const auto* sprite = Arrow().GetComponentInChildren<engine::SpriteRenderer>();
        return Arrow().IsActiveInHierarchy() && sprite && sprite->Color.A > 0.5f;
    }
    void RollAndLand() {
        Driver.Tap("DicePanel/RollButton");
        Frames(12);
        EXPECT_FALSE(Shown()) << "hidden on the roll";
        FinishMove();
        Until([this] { return CanPressRoll(); });
        Seconds(0.4);
    }
};

TEST_F(RollHint, InTheFirstRoundItPointsAboveTheButtonEachTimeTheButtonComesBack) {
    StartAndSettle();
    Seconds(0.4);
    ASSERT_TRUE(Shown());
    const engine::Node& button = Find("DicePanel/RollButton");
    const engine::Vec2 expected =
        button.WorldPosition() + engine::Vec2(0, 205) * Find("DicePanel").WorldScale();
    EXPECT_NEAR(Arrow().WorldPosition().x, expected.x, 0.5f);
    EXPECT_NEAR(Arrow().WorldPosition().y, expected.y, 0.5f);
    EXPECT_EQ(Arrow().Rotation, 180);
    for (int roll = 0; roll < 2; ++roll) {
        RollAndLand();
        ASSERT_EQ(Board().Round.Value(), 1);
        EXPECT_TRUE(Shown()) << "after roll " << roll;
    }
}

TEST_F(RollHint, FromTheSecondRoundOnlyAnUnpressedButtonBringsItBack) {
    FirstRollGoesRound();
    StartAndSettle();
    RollAndLand();
    ASSERT_EQ(Board().Round.Value(), 2);
    Seconds(InactiveTime - 1);
    EXPECT_FALSE(Shown());
    Seconds(1.5);
    EXPECT_TRUE(Shown());

    RollAndLand();
    Seconds(InactiveTime - 1);
    EXPECT_FALSE(Shown()) << "a roll starts the wait afresh";
    Seconds(1.5);
    EXPECT_TRUE(Shown());
}

TEST_F(RollHint, ElsewhereItNeverShows) {
    Start(1);
    Seconds(InactiveTime + 5);
    EXPECT_FALSE(Shown());
    DicePanel& panel = *Views().Get<DicePanel>(UiPanel::DicePanel);
    for (int round = 1; round <= 2; ++round) {
        Board().Round.Set(round);
        panel.SetInteractableButton(true);
        Seconds(InactiveTime + 1);
        EXPECT_FALSE(Shown()) << "round " << round;
    }
}

}  // namespace
}  // namespace moraine::test
