#pragma once

#include <memory>

#include "engine/scene/component.hpp"
#include "game/battle/pools/i_poolable_object.hpp"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace moraine {

struct DamageData;

// Something that flies and carries an attack. Its picture points to the right.
class BaseProjectile : public engine::Component, public IPoolableObject {
    ENGINE_COMPONENT(engine::Component);

public:
    // Takes the attack on at `start`, facing its first target.
    void Launch(std::shared_ptr<moraine::DamageData> damageData, engine::Vec2 start);
    void TurnTo(engine::Vec2 point);
    bool HasArrived() const;
    void SetOrder(int order);
    void Reset() override;

    engine::Ref<engine::SpriteRenderer> SpriteRenderer;
    std::shared_ptr<moraine::DamageData> DamageData;
};

class DefaultProjectile : public BaseProjectile {
    ENGINE_COMPONENT(BaseProjectile);
};

}  // namespace moraine
