/*
 * Simulates short-lived particles in the node's space and paints each as a scaled, tinted sprite.
 * Animate ages and moves them, drops the dead and then, while emitting, adds new ones through
 * Emit; Draw only reads what that leaves. Play restarts the emission but keeps particles in
 * flight, while disabling clears them.
 */
#include "engine/render/particle_system.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/render/painter.hpp"
#include "engine/scene/register.hpp"

namespace engine {

ENGINE_REGISTER(ParticleSystem, Sprite, Duration, Loop, PlayOnEnable, Burst, Rate, Area, LifeRange,
                SpeedRange, SizeRange, SpinRange, Direction, Spread, Gravity, Drag, EndScale, FadeIn, FadeOut,
                Colors);

void ParticleSystem::Play() {
    _emitting = true;
    _elapsed = 0;
    _owed = 0;
    Emit(Burst);
}

void ParticleSystem::OnEnable() {
    if (PlayOnEnable) {
        Play();
    }
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

void ParticleSystem::Animate() {
    const float delta = Time::Delta();
    // Exponential, so that two frames of half the length slow a particle as much as one whole
    // frame.
    const float slowing = std::exp(-Drag * delta);
    for (Particle& particle : _particles) {
        particle.Age += delta;
        particle.Velocity = {particle.Velocity.x * slowing, particle.Velocity.y * slowing - Gravity * delta};
        particle.Position += particle.Velocity * delta;
        particle.Rotation += particle.Spin * delta;
    }
    // Before the emission, so that Draw sees no age at or past its life and newborns start
    // unmoved.
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Life; });
    if (!_emitting) {
        return;
    }

    // Whole particles go out and the fraction waits: 1.25 owed emits one and carries 0.25 into the
    // next frame.
    _owed += Rate * delta;
    Emit(static_cast<int>(_owed));
    _owed -= std::floor(_owed);
    _elapsed += delta;
    if (_elapsed >= Duration) {
        _elapsed = 0;
        _emitting = Loop;
        Emit(Loop ? Burst : 0);
    }
}

void ParticleSystem::Emit(int count) {
    Random& random = Random::Cosmetic();
    const auto within = [&random](Vec2 range) { return std::lerp(range.x, range.y, random.Value()); };
    const auto centred = [&random](float width) { return (random.Value() - 0.5f) * width; };
    for (int emitted = 0; emitted < count; ++emitted) {
        const Vec2 heading = Affine::From({}, Direction + centred(Spread), Vec2(1)).X;
        // Age is left out and so starts at zero. The least life keeps Draw from dividing by zero.
        _particles.push_back({
            .Position = {centred(Area.x), centred(Area.y)},
            .Velocity = heading * within(SpeedRange),
            .Rotation = SpinRange == Vec2(0) ? 0 : centred(360),
            .Spin = within(SpinRange),
            .Size = within(SizeRange),
            .Life = std::max(within(LifeRange), 0.001f),
            .Tint = Colors.empty() ? engine::Color() : Colors[random.Below(static_cast<int>(Colors.size()))],
        });
    }
}

void ParticleSystem::Draw(Painter& painter) const {
    if (!Sprite) {
        return;
    }
    // A length of 0 gives 1 without dividing. With a FadeOut of 0.4, an age of 0.8 leaves half the
    // alpha.
    const auto ramp = [](float distance, float length) { return distance < length ? distance / length : 1; };
    for (const Particle& particle : _particles) {
        const float age = particle.Age / particle.Life;
        const float scale = particle.Size / Sprite->Size.x * std::lerp(1.f, EndScale, age);
        // Puts the sprite's middle, not its origin, on the particle, so that it turns and scales
        // about its centre.
        const Affine centring{.Origin = Sprite->Origin - Sprite->Size / 2.f};
        painter.DrawSprite(
            *Sprite, Affine::From(particle.Position, particle.Rotation, Vec2(scale)) * centring,
            particle.Tint.WithAlpha(particle.Tint.A * ramp(age, FadeIn) * ramp(1 - age, FadeOut)));
    }
}

}  // namespace engine
