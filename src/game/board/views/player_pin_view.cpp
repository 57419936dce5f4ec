/*
 * Animates the player's pin as it walks and idles, facing left or right. The direction is appended
 * to the animation's name, and after a completed walk the idle loops facing the same way.
 */
#include "game/board/views/player_pin_view.hpp"

#include "engine/animation/skeleton_animation.hpp"
#include "engine/scene/register.hpp"
#include "game/board/views/play_once.hpp"

namespace moraine {

namespace {

constexpr float DefaultAnimDuration = 0.5f;

std::string Facing(const std::string& animName, bool leftRight) {
    return animName + (leftRight ? "right" : "left");
}

}  // namespace

ENGINE_REGISTER(PlayerPinView, mesh, _animation);

float PlayerPinView::GetWalkAnimDuration(const std::string& animName, bool leftRight) const {
    // Half a second stands in for an animation that is not found. No speed multiplier is counted
    // in.
    return _animation->FindDuration(Facing(animName, leftRight)).value_or(DefaultAnimDuration);
}

void PlayerPinView::SetSortOrder(int order) {
    if (mesh) {
        mesh->SortingOrder = order;
    }
}

int PlayerPinView::GetSortOrder() const {
    return mesh ? mesh->SortingOrder.value_or(0) : 0;
}

engine::Task<> PlayerPinView::MakeMoveAsync(bool leftRight, float speedMultiplier) {
    if (co_await PlayOnce(*_animation, Facing(AnimWalkName, leftRight), speedMultiplier)) {
        _animation->SetAnimation(Facing(AnimIdleName, leftRight), true);
        // PlayOnce has left the walk's speed on the skeleton, which the idle must not inherit.
        _animation->TimeScale = 1;
    }
}

}  // namespace moraine
