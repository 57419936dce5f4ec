#pragma once

#include <vector>

#include "engine/assets/sprite.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

// Throws out small sprites, in the world or on the canvas. They move with the node. A `Vec2` named as a range
// holds the least and the greatest value.
class ParticleSystem : public Renderer {
    ENGINE_COMPONENT(Renderer);

public:
    // Starts emitting from the beginning.
    void Play();
    // Stops emitting; particles in flight live on.
    void Stop() { _emitting = false; }
    void Clear() { _particles.clear(); }
    bool IsPlaying() const { return _emitting || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    void Draw(Painter& painter) const override;

    AssetPtr<engine::Sprite> Sprite;
    float Duration = 1;  // of the emission
    bool Loop = false;
    bool PlayOnEnable = true;
    int Burst = 0;   // at the start of each loop
    float Rate = 0;  // a second
    Vec2 Area{0};    // the box in which they start
    Vec2 LifeRange{1};
    Vec2 SpeedRange{100};
    Vec2 SizeRange{32};  // the width at birth
    Vec2 SpinRange{0};   // degrees a second
    float Direction = 90;
    float Spread = 360;  // degrees around the direction
    float Gravity = 0;   // downwards
    float Drag = 0;
    float EndScale = 1;
    float FadeIn = 0;  // fractions of a life
    float FadeOut = 0.4f;
    std::vector<engine::Color> Colors;  // each particle takes one

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Particle {
        Vec2 Position;
        Vec2 Velocity;
        float Rotation;
        float Spin;
        float Size;
        float Life;
        float Age;
        engine::Color Tint;
    };

    void Animate() override;
    void Emit(int count);

    std::vector<Particle> _particles;
    bool _emitting = false;
    float _elapsed = 0;
    float _owed = 0;  // the fraction of a particle that the rate has not yet paid out
};

}  // namespace engine
