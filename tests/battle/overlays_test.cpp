#include <gmock/gmock.h>

#include "engine/ui/canvas_group.hpp"
#include "engine/ui/text.hpp"
#include "game/battle/model/battle_records.hpp"
#include "game/battle/overlays/enemy_damage.hpp"
#include "game/battle/overlays/floating_stack.hpp"
#include "game/battle/overlays/status_panel.hpp"
#include "tests/battle/arena.hpp"
#include "tests/support/test_stage.hpp"

namespace moraine::test {
namespace {

using enum StatName;

struct Floating {
    std::string Text;
    engine::Rect Bounds;
};

float Alpha(const engine::Node& node, const engine::Text& text) {
    float alpha = text.Color.A;
    for (const engine::Node* at = &node; at; at = at->Parent()) {
        if (const auto* group = at->GetComponent<engine::CanvasGroup>()) {
            alpha *= group->Alpha;
        }
    }
    return alpha;
}

// The texts that float over the fight and can be seen now: numbers, drops and the hero's statuses.
std::vector<Floating> FloatingTexts(ScreenRig& rig) {
    std::vector<Floating> texts;
    for (const char* canvas : {"StatusesCanvas", "DamageCanvas", "DropsCanvas"}) {
        for (engine::Text* text : rig.Find(canvas).GetComponentsInChildren<engine::Text>()) {
            const engine::Node& node = text->GetNode();
            if (!text->Value.empty() && Alpha(node, *text) > 0.1f) {
                texts.push_back({text->Value, node.WorldTransform().Bounds(text->TextBounds())});
            }
        }
    }
    return texts;
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    constexpr float Touch = 1;
    return a.Min.x + Touch < b.Max().x && b.Min.x + Touch < a.Max().x && a.Min.y + Touch < b.Max().y &&
           b.Min.y + Touch < a.Max().y;
}

// Every pair drawn over each other this frame, as "A / B".
std::vector<std::string> Overlaps(ScreenRig& rig) {
    const std::vector<Floating> texts = FloatingTexts(rig);
    std::vector<std::string> found;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            if (Overlap(texts[i].Bounds, texts[j].Bounds)) {
                found.push_back(texts[i].Text + " / " + texts[j].Text);
            }
        }
    }
    return found;
}

struct BusyFight {
    std::string Name;
    ArenaOptions Options;
    Foe Enemy;
};

const StatMap Lively = {{CritChance, 0.5f}, {ComboAttack, 0.5f}, {Evasion, 0.3f}, {CounterAttack, 0.3f}};
const Foe Tough = {.Damage = 8, .Health = 400, .Evasion = 0.3f, .CritChance = 0.5f, .Exp = 20, .Gold = 30};

const BusyFight BusyFights[] = {
    // Crits, combos, dodges and counters on both sides, and a drop at the end.
    {"CritsAndCounters", {.Hero = Lively}, Tough},
    // Hits that land together, on the enemy and on the hero: volleys of skills, three times on the first
    // turn,
    // beside the blows.
    {"VolleysWithTheBlows",
     {.Hero = Lively,
      .Cards = {SkillCard(CardName::MiniRockets, CardCondition::FirstTurn),
                SkillCard(CardName::Fireball, CardCondition::EveryTurn),
                SkillCard(CardName::Mine, CardCondition::EveryAttack),
                SkillCard(CardName::Lightning, CardCondition::EveryCombo),
                SkillCard(CardName::CritHeal, CardCondition::EveryCrit)}},
     {.Damage = 8, .Health = 900, .Evasion = 0.3f, .CritChance = 0.5f, .Exp = 20, .Gold = 30}},
    {"AShooterUnderVolleys",
     {.Hero = Lively,
      .Weapon = AttackType::Range,
      .Cards = {SkillCard(CardName::MiniRockets, CardCondition::EveryTurn),
                SkillCard(CardName::BackAttack, CardCondition::EveryAttack)}},
     {.Damage = 8, .Health = 700, .CritChance = 0.5f, .Type = EnemyType::Archer, .Exp = 20, .Gold = 30}},
};

void PrintTo(const BusyFight& fight, std::ostream* out) {
    *out << fight.Name;
}

// The texts that float over a fight.
class FloatingTextsInAFight : public testing::TestWithParam<BusyFight> {};

TEST_P(FloatingTextsInAFight, AreNeverDrawnOverEachOther) {
    ArenaOptions options = GetParam().Options;
    options.Screen.Size = {540, 960};
    Arena arena(options);
    arena.Begin(GetParam().Enemy);
    std::set<std::string> overlaps;
    int seen = 0;
    arena.RunUntil([&] {
        const auto now = Overlaps(arena.Rig);
        overlaps.insert(now.begin(), now.end());
        seen = std::max(seen, static_cast<int>(FloatingTexts(arena.Rig).size()));
        return arena.Machine().BattleState() == BattleState::Waiting;
    });
    arena.Rig.Seconds(2);  // the drop and the last statuses
    EXPECT_THAT(overlaps, testing::IsEmpty());
    EXPECT_GE(seen, 3);
}

INSTANTIATE_TEST_SUITE_P(Busy, FloatingTextsInAFight, testing::ValuesIn(BusyFights),
                         [](const auto& info) { return info.param.Name; });

// Many statuses queued in one frame rise one after the other, each clear of the one before.
TEST(FloatingTexts, QueuedStatusesStackWithoutTouching) {
    Arena arena;
    arena.Begin({.Health = 100'000});
    arena.Rig.Seconds(1);
    auto& panel = *arena.Rig.Find("StatusesCanvas").GetComponentInChildren<StatusPanel>();
    for (const ViewStatusType type : {ViewStatusType::Gold, ViewStatusType::Exp, ViewStatusType::Crit,
                                      ViewStatusType::Combo, ViewStatusType::LevelUp}) {
        panel.ShowText(type, type == ViewStatusType::Gold ? 30 : type == ViewStatusType::Exp ? 20 : 0);
    }
    std::set<std::string> overlaps;
    for (int frame = 0; frame < 6 * 60; ++frame) {
        const auto now = Overlaps(arena.Rig);
        overlaps.insert(now.begin(), now.end());
        arena.Rig.Frames();
    }
    EXPECT_THAT(overlaps, testing::IsEmpty());
}

// A number and a status from different layers of the fight, on one spot: as a crit of four digits reaches
// from the enemy over the hero's statuses. Whichever came first gives way.
TEST(FloatingTexts, ANumberAndAStatusThatMeetAreKeptApart) {
    for (const bool numberFirst : {false, true}) {
        Arena arena;
        arena.Begin({.Health = 100'000});
        arena.Rig.Seconds(1);
        auto& panel = *arena.Rig.Find("StatusesCanvas").GetComponentInChildren<StatusPanel>();
        EnemyDamage& number =
            *arena.Rig.Find("DamageCanvas").GetComponentsInChildren<EnemyDamage>(true).at(0);
        const auto showNumber = [&] {
            number.GetNode().SetWorldPosition(panel.GetNode().WorldPosition() + engine::Vec2(60, 150));
            number.Show({.Damage = 11680, .IsCrit = true});
        };
        if (numberFirst) {
            showNumber();
        }
        panel.ShowText(ViewStatusType::Attack, 177);
        arena.Rig.Frames(6);
        if (!numberFirst) {
            showNumber();
        }
        std::set<std::string> overlaps;
        int seen = 0;
        for (int frame = 0; frame < 60; ++frame) {
            const auto now = Overlaps(arena.Rig);
            overlaps.insert(now.begin(), now.end());
            seen = std::max(seen, static_cast<int>(FloatingTexts(arena.Rig).size()));
            arena.Rig.Frames();
        }
        EXPECT_THAT(overlaps, testing::IsEmpty()) << (numberFirst ? "the number first" : "the status first");
        EXPECT_GE(seen, 2);
    }
}

// Three texts in a column, the oldest at the bottom over the middle one, and the newest a little above the
// middle one: pushed up past the middle one, the oldest lands on the newest, which it had cleared before, and
// must go on up past that one too.
TEST(FloatingTexts, OnePushedOntoATextThatItHadClearedGoesOnUp) {
    TestStage stage({540, 960});
    engine::Node& column = stage.ShowJson(R"({"Components": {"FloatingStack": {}}, "Children": [
      {"Name": "Oldest", "Active": false, "Size": [400, 100],
       "Components": {"FloatingText": {}, "Text": {"Value": "1234", "FontSize": 48}}},
      {"Name": "Middle", "Active": false, "Size": [400, 100],
       "Components": {"FloatingText": {}, "Text": {"Value": "Crit!", "FontSize": 48}}},
      {"Name": "Newest", "Active": false, "Size": [400, 100],
       "Components": {"FloatingText": {}, "Text": {"Value": "+30", "FontSize": 48}}}]})");
    engine::Node& oldest = *column.Find("Oldest");
    engine::Node& middle = *column.Find("Middle");
    engine::Node& newest = *column.Find("Newest");
    const float height = middle.RequireComponent<engine::Text>().TextBounds().Size.y;
    ASSERT_GT(height, 10);
    oldest.Position.y = -height / 2;    // over the lower half of the middle one
    newest.Position.y = 1.5f * height;  // half a text above the middle one: clear of it
    for (engine::Node* text : {&oldest, &middle, &newest}) {
        text->SetActive(true);  // the oldest first
    }

    for (int frame = 0; frame < 3; ++frame) {
        stage.Driver.Frames();
        const engine::Rect low = *oldest.RequireComponent<FloatingText>().Drawn();
        const engine::Rect mid = *middle.RequireComponent<FloatingText>().Drawn();
        const engine::Rect high = *newest.RequireComponent<FloatingText>().Drawn();
        EXPECT_FALSE(Overlap(mid, high)) << "frame " << frame;
        EXPECT_FALSE(Overlap(low, mid)) << "frame " << frame;
        EXPECT_FALSE(Overlap(low, high)) << "frame " << frame;
        EXPECT_GT(low.Min.y, high.Max().y) << "frame " << frame;
    }
}

}  // namespace
}  // namespace moraine::test
