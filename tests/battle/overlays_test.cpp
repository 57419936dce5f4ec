#include <gmock/gmock.h>

#include "engine/ui/canvas_group.hpp"
#include "engine/ui/text.hpp"
#include "game/battle/overlays/status_panel.hpp"
#include "tests/battle/arena.hpp"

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

// Crits, combos, dodges and counters on both sides, and a drop at the end: the busiest a fight gets.
TEST(FloatingTexts, AreNeverDrawnOverEachOtherInAFight) {
    Arena arena({.Hero = {{CritChance, 0.5f}, {ComboAttack, 0.5f}, {Evasion, 0.3f}, {CounterAttack, 0.3f}},
                 .Screen = {.Size = {540, 960}}});
    arena.Begin({.Damage = 8, .Health = 400, .Evasion = 0.3f, .CritChance = 0.5f, .Exp = 20, .Gold = 30});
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

}  // namespace
}  // namespace moraine::test
