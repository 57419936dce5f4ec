/*
 * Starts one endless tween on creation, which eases the node back and forth between its starting
 * position and that position plus _offset.
 */
#include "screens/home/widgets/floating.hpp"

#include "engine/animation/tween.hpp"
#include "engine/scene/register.hpp"

namespace moraine {

ENGINE_REGISTER(Floating, _offset, _duration);

void Floating::OnCreate() {
    engine::tween::AnchorMove(GetNode(), GetNode().Position + _offset, _duration)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

}  // namespace moraine
