/*
 * Puts a pooled projectile into flight towards its attack's target and takes it out of play again.
 * `Launch` has to come before `HasArrived`, which reads the target from the attack; the flight
 * itself is moved from outside.
 */
#include "game/battle/pools/base_projectile.hpp"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/register.hpp"
#include "game/battle/model/damage_data.hpp"

namespace moraine {

ENGINE_REGISTER(BaseProjectile, SpriteRenderer);
ENGINE_REGISTER(DefaultProjectile);

namespace {
constexpr float HitDistance = 10;
}

void BaseProjectile::Launch(std::shared_ptr<moraine::DamageData> damageData, engine::Vec2 start) {
    DamageData = std::move(damageData);
    DamageData->Projectile = this;
    // The position has to be set before `TurnTo`, which measures the direction from it.
    GetNode().SetWorldPosition(start);
    GetNode().SetActive(true);
    TurnTo(DamageData->GetTargetPos());
}

void BaseProjectile::TurnTo(engine::Vec2 point) {
    const engine::Vec2 way = point - GetNode().WorldPosition();
    // Zero degrees points right, as the picture does: a way of (10, 10) gives 45, and (0, 5) gives
    // 90.
    GetNode().Rotation = glm::degrees(std::atan2(way.y, way.x));
}

bool BaseProjectile::HasArrived() const {
    return glm::distance(GetNode().WorldPosition(), DamageData->GetTargetPos()) < HitDistance;
}

void BaseProjectile::SetOrder(int order) {
    SpriteRenderer->SortingOrder = order;
}

void BaseProjectile::Reset() {
    GetNode().SetWorldPosition({0, -10000});
    GetNode().SetActive(false);
}

}  // namespace moraine
