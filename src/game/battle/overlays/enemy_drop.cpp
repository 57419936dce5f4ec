/*
 * Animates a drop label of three rows. Show resets them all, runs gold and experience side by
 * side, then the free text, and raises OnHide at the end. Each row goes through the same timeline,
 * built by AnimateRow.
 */
#include "game/battle/overlays/enemy_drop.hpp"

#include <fmt/format.h>

#include "engine/scene/register.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/tweens.hpp"

namespace moraine {

ENGINE_REGISTER(EnemyDrop, _balls, _xp, _text);

namespace {

constexpr float TimeScale = 1.5f;
constexpr float AppearAt = 0.3f / TimeScale;
// With the scale of 1.5, a row appears at 0.2 s, has risen by 0.53 s, starts to vanish at 0.7 s
// and is gone by 0.87 s.
constexpr float VanishAt = AppearAt + 0.75f / TimeScale;
constexpr float RiseTime = 0.5f / TimeScale;
constexpr float TextFadeTime = 0.15f / TimeScale;
constexpr float VanishTime = 0.25f / TimeScale;
constexpr float Rise = 10;

// Puts a row back at rest, unseen. Its node stays off until AnimateRow, so a row with nothing to
// show does not appear.
void Prepare(const DropRow& row, std::string text) {
    row.Group->GetNode().SetActive(false);
    row.Group->GetNode().Position.y = row.RestY;
    row.Group->Alpha = 0;
    row.Text->GetNode().Position.y = row.TextRestY;
    row.Text->Color.A = 0;
    row.Text->Value = std::move(text);
}

}  // namespace

void EnemyDrop::OnCreate() {
    for (DropRow* row : {&_balls, &_xp, &_text}) {
        // The resting heights must be read before Prepare, which writes them back into the nodes.
        row->RestY = row->Group->GetNode().Position.y;
        row->TextRestY = row->Text->GetNode().Position.y;
        Prepare(*row, "");
    }
}

void EnemyDrop::Show(int balls, int xp, const std::string& txt) {
    // Stops the earlier run before the rows are reset, or its tweens would go on changing them.
    engine::tween::Kill(*this);
    Prepare(_balls, fmt::format("+{}", balls));
    Prepare(_xp, fmt::format("+{}", xp));
    Prepare(_text, txt);

    const engine::Sequence sequence(*this);
    if (balls > 0) {
        sequence.Append(AnimateRow(_balls));
        if (xp > 0) {
            // Joined, not appended, so experience starts together with the gold.
            sequence.Join(AnimateRow(_xp));
        }
    }
    if (!txt.empty()) {
        // Follows the gold: with both, the text begins its own timeline after 0.87 s and the label
        // lasts about 1.73 s.
        sequence.Append(AnimateRow(_text));
    }
    sequence.OnComplete([this] { OnHide.Raise(*this); });
}

engine::Sequence EnemyDrop::AnimateRow(const DropRow& row) {
    using namespace engine;
    row.Group->GetNode().SetActive(true);
    const Sequence sequence(*this);
    // Times count from the start of the row's own sequence, so the tweens overlap instead of
    // following one another.
    const auto at = [&](float time, const Tween& tween) {
        sequence.Insert(time, tween.SetEase(Ease::Linear));
    };
    at(AppearAt, tween::Fade(*row.Group, 1, RiseTime));
    at(AppearAt, tween::AnchorMoveY(row.Group->GetNode(), row.RestY + Rise, RiseTime));
    at(AppearAt, tween::Fade(*row.Text, 1, TextFadeTime));
    at(AppearAt, tween::AnchorMoveY(row.Text->GetNode(), row.TextRestY + Rise, RiseTime));
    at(VanishAt, tween::Fade(*row.Group, 0, VanishTime));
    at(VanishAt, tween::Fade(*row.Text, 0, TextFadeTime));
    return sequence;
}

}  // namespace moraine
