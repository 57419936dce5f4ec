/*
 * Guards the layout of the level's heads-up display on two portrait screens by comparing
 * rectangles in world space while the level runs. One test fills the strip of held cards past its
 * capacity and then lets status texts rise beside it; the other makes all the stat pills swell at
 * the same time. Both look at every frame of the motion, since an overlap may last only a moment.
 * World y grows upwards, so "above" means a larger y.
 */
#include <gmock/gmock.h>

#include "engine/ui/text.hpp"
#include "foundation/config/moraine_system_model.hpp"
#include "foundation/user/character_data.hpp"
#include "game/battle/characters/core_character.hpp"
#include "game/board/cards/cards_controller.hpp"
#include "tests/support/level_rig.hpp"

namespace moraine::test {
namespace {

using engine::Rect;

// A Rect stores its corner and its size, so the far corner has to be turned back into a size. From
// (0,0)-(2,2) and (5,1)-(6,3) come the corner (0,0) and the size (6,3).
Rect Union(const Rect& a, const Rect& b) {
    const engine::Vec2 min = glm::min(a.Min, b.Min);
    return {min, glm::max(a.Max(), b.Max()) - min};
}

// All that a node and what is shown below it draw.
Rect Drawn(const engine::Node& node) {
    Rect bounds = node.WorldBounds();
    for (const auto& child : node.Children()) {
        if (child->IsActiveInHierarchy()) {
            bounds = Union(bounds, Drawn(*child));
        }
    }
    return bounds;
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap: one ending
// at x = 2 is clear of one starting at x = 2.
bool Overlap(const Rect& a, const Rect& b) {
    return a.Min.x < b.Max().x && b.Min.x < a.Max().x && a.Min.y < b.Max().y && b.Min.y < a.Max().y;
}

class HudLayout : public testing::TestWithParam<int> {
protected:
    HudLayout() : rig({.Size = {540, GetParam()}}) { rig.Start(); }

    // Returns a copy of the first card in the table that is held rather than used up at once.
    // Without such a card the test cannot run, so it throws.
    CardModel AHeldCard() {
        for (const CardModel& card : rig.Core().SystemModel().CardsModel.Cards) {
            if (card.UseType == CardUseType::Hold) {
                return card;
            }
        }
        throw std::runtime_error("no card to hold");
    }

    LevelRig rig;
};

// However many cards the hero holds, the strip is one row inside its panel, above the hero's head.
TEST_P(HudLayout, TheHeldCardsStayInOneRowAboveTheFight) {
    rig.Views().Show(UiPanel::CoreSkillsPanel);
    rig.Seconds(1);
    const engine::Node& strip = rig.Find("CoreSkillsPanel");
    const float head = rig.Level().LevelState.Character->DamageTransform().WorldPosition().y;
    const CardModel card = AHeldCard();
    int held = 0;
    // The counts must rise, because cards are added and none is taken away: going from 1 to 5
    // takes four more. The strip shows at most 22, so with 25 held three have no slot.
    for (const int count : {1, 5, 11, 12, 22, 25}) {
        for (; held < count; ++held) {
            rig.Core().CardsController().TakeCard(card);
        }
        rig.Frames(2);
        const Rect panel = strip.WorldBounds();
        EXPECT_GT(panel.Min.y, head) << count;
        int shown = 0;
        for (const auto& item : strip.Children()) {
            if (!item->IsActiveSelf()) {
                continue;
            }
            ++shown;
            const Rect slot = item->WorldBounds();
            // Half a unit of tolerance absorbs rounding in the layout, while a second row would
            // put the centre much further off.
            EXPECT_NEAR(slot.Centre().y, panel.Centre().y, 0.5f) << count;
            EXPECT_GE(slot.Min.x, panel.Min.x - 0.5f) << count;
            EXPECT_LE(slot.Max().x, panel.Max().x + 0.5f) << count;
        }
        EXPECT_EQ(shown, std::min(count, 22));
    }

    // Nor does it hide the texts that rise over the hero.
    for (const ViewStatusType type :
         {ViewStatusType::Attack, ViewStatusType::Crit, ViewStatusType::LevelUp}) {
        rig.Level().ShowStatus(type, type == ViewStatusType::Attack ? 7 : 0);
    }
    const engine::Node& statuses = rig.Find("StatusesCanvas");
    for (int frame = 0; frame < 4 * 60; ++frame) {
        rig.Frames();
        for (const engine::Text* text : statuses.GetComponentsInChildren<engine::Text>()) {
            // The bounds of the text itself are used, moved into world space, because the node's
            // box need not match the letters drawn.
            const Rect drawn = text->GetNode().WorldTransform().Bounds(text->TextBounds());
            EXPECT_FALSE(Overlap(drawn, strip.WorldBounds())) << text->Value << " at frame " << frame;
        }
    }
}

// A stat change swells its pill; at no moment does one pill draw over another, even when all three swell.
TEST_P(HudLayout, ASwellingPillStaysClearOfTheOthers) {
    rig.Seconds(1);
    const std::vector<const engine::Node*> pills = {&rig.Find("CoreStatsPanel/Health"),
                                                    &rig.Find("CoreStatsPanel/Attack"),
                                                    &rig.Find("CoreStatsPanel/Defence")};
    CharacterData& hero = rig.Hero();
    // The events are raised directly, so all three pills start to swell in the same frame, the
    // tightest case for their spacing.
    hero.ProtectionChanged.Raise(99);
    hero.DamageChanged.Raise(99);
    hero.MaxHealthChanged.Raise(999);
    float largest = 1;
    for (int frame = 0; frame < 60; ++frame) {
        rig.Frames();
        for (std::size_t i = 0; i < pills.size(); ++i) {
            largest = std::max(largest, pills[i]->Scale.x);
            // Starting at i + 1 compares each pair once: 0-1, 0-2 and 1-2.
            for (std::size_t j = i + 1; j < pills.size(); ++j) {
                EXPECT_FALSE(Overlap(Drawn(*pills[i]), Drawn(*pills[j])))
                    << pills[i]->Name << " / " << pills[j]->Name << " at frame " << frame;
            }
        }
    }
    // Without this check the test would also pass if no pill moved at all.
    EXPECT_GT(largest, 1.05f);  // it still swells
}

INSTANTIATE_TEST_SUITE_P(Screens, HudLayout, testing::Values(960, 1260));

}  // namespace
}  // namespace moraine::test
