/*
 * Passes on taps while the die rests and plays the throw for a given number. ThrowDice swaps in
 * the skeleton of the wanted face, plays its animation once and freezes the last pose, with
 * _isAnimating holding back OnClick meanwhile.
 */
#include "game/board/views/dice_view.hpp"

#include <algorithm>

#include "engine/animation/skeleton_animation.hpp"
#include "engine/input/tap_area.hpp"
#include "engine/scene/register.hpp"
#include "game/board/views/play_once.hpp"

namespace moraine {

ENGINE_REGISTER(DiceView, _animation, _animations, _tapArea);

void DiceView::OnCreate() {
    _tapArea->OnPress.Subscribe(*this, [this] {
        if (!_isAnimating) {
            OnClick.Raise();
        }
    });
}

void DiceView::OnFirstFrame() {
    // A throw may have begun before the first frame, and its animation is left alone.
    if (!_animation->Current()) {
        _animation->SetAnimation("dice_1", false);
        RestOnLastPose();
    }
}

engine::Task<> DiceView::ThrowDice(int result) {
    constexpr float ThrowSpeed = 1.5f;
    const std::string number = std::to_string(result);
    const auto face = std::ranges::find_if(_animations, [&number](const auto& asset) {
        // The first name containing the digits wins, so no name may contain another face's number.
        return asset && asset->Name.find(number) != std::string::npos;
    });
    if (face == _animations.end()) {
        co_return;
    }
    _isAnimating = true;
    _animation->SetSkeleton(*face);
    co_await PlayOnce(*_animation, "dice_" + number, ThrowSpeed);
    RestOnLastPose();
    _isAnimating = false;
}

void DiceView::RestOnLastPose() {
    if (const auto& entry = _animation->Current()) {
        entry->TrackTime = entry->Duration;
    }
    // Holds the pose until the next PlayOnce sets a speed.
    _animation->TimeScale = 0;
}

}  // namespace moraine
