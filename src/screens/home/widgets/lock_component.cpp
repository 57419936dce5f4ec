/*
 * Switches a lock image between shown and transparent, either at once through SetState or with an
 * animation that the caller receives as a sequence.
 */
#include "screens/home/widgets/lock_component.hpp"

#include "engine/core/geometry.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/register.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/tweens.hpp"

namespace moraine {

namespace tween = engine::tween;

ENGINE_REGISTER(LockComponent, _rect, _lock);

void LockComponent::SetState(bool open) {
    // A running animation would go on changing the rotation, scale and alpha that are reset here.
    _sequence.Kill();
    _rect->Rotation = 0;
    _rect->Scale = engine::Vec2(1);
    _lock->Color = open ? engine::Color{0, 0, 0, 0} : engine::Color{};
}

engine::Sequence LockComponent::OpenAnimation() {
    constexpr int Swings = 9;
    _sequence = engine::Sequence(*this);
    _sequence.SetTimeScale(1.5f);
    // Nine swings of 0.1 and the final 0.15 make 1.05, which the time scale of 1.5 shortens to
    // 0.7.
    for (int swing = 0; swing < Swings; ++swing) {
        _sequence.Append(tween::RotateShortest(*_rect, swing % 2 == 0 ? 15 : -15, 0.1f));
    }
    return _sequence.Append(tween::Fade(*_lock, 0, 0.15f)).Join(tween::Scale(*_rect, 1.4f, 0.15f));
}

}  // namespace moraine
