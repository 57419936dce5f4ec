/*
 * Moves scenery by elapsed time, one kind around an ellipse, the other leftwards in a loop.
 */
#include "game/board/views/ambient_motion.hpp"

#include <cmath>
#include <numbers>

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/register.hpp"

namespace moraine {

ENGINE_REGISTER(AmbientSway, _distance, _degrees, _period);
ENGINE_REGISTER(AmbientDrift, _speed, _tileWidth);

void AmbientSway::OnCreate() {
    _home = GetNode().Position;
    _phase = engine::Random::Cosmetic().Value();
}

void AmbientSway::Update() {
    // Wrapping keeps the phase below one turn. With a period of 4, a frame of 0.1 adds 0.025.
    _phase = std::fmod(_phase + engine::Time::Delta() / _period, 1.f);
    const float angle = _phase * 2 * std::numbers::pi_v<float>;
    GetNode().Position = _home + _distance * engine::Vec2(std::sin(angle), std::cos(angle));
    GetNode().Rotation = _degrees * std::sin(angle);
}

void AmbientDrift::Update() {
    float& x = GetNode().Position.x;
    // fmod keeps the sign: with a tile width of 1, -1.05 becomes -0.05, one whole tile to the
    // right.
    x = std::fmod(x - _speed * engine::Time::Delta(), _tileWidth);
}

}  // namespace moraine
