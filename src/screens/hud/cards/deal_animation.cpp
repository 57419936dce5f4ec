/*
 * Flattens a card and springs it back to full size, with the wait growing by 0.07 per position, so
 * position 3 starts after 0.21.
 */
#include "screens/hud/cards/deal_animation.hpp"

#include "engine/animation/tween.hpp"
#include "engine/scene/node.hpp"

namespace moraine {
namespace {

constexpr float Stagger = 0.07f;
constexpr float PopTime = 0.22f;

}  // namespace

void DealIn(engine::Node& card, int position) {
    // An earlier deal's tween could otherwise still be writing the scale.
    engine::tween::Kill(card);
    card.Scale = {0.9f, 0};
    engine::tween::Scale(card, 1.f, PopTime)
        .SetEase(engine::Ease::OutBack)
        .SetDelay(Stagger * static_cast<float>(position));
}

}  // namespace moraine
