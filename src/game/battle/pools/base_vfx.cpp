/*
 * Fits a pooled visual effect to a character and undoes that when the effect goes back.
 * `BaseCharacter` has to be set before `Init`, which moves the effect there and shifts its sorting
 * orders. Each `Init` needs a `Reset` before the next one, since `Reset` puts back the orders that
 * `Init` saved.
 */
#include "game/battle/pools/base_vfx.hpp"

#include "engine/animation/skeleton_animation.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/register.hpp"
#include "game/battle/characters/base_character.hpp"

namespace moraine {

ENGINE_REGISTER(BaseVfx, Rendres, MaxDuration);

namespace {
constexpr std::string_view EffectAnimation = "play";
}

void BaseVfx::Init() {
    _boneFollower = GetNode().GetComponentInChildren<engine::SkeletonBoneFollower>(true);
    if (_boneFollower) {
        _boneFollower->Skeleton = BaseCharacter->SkeletonAnimation();
        _boneFollower->Bone = BaseCharacter->VfxBone();
        _boneFollower->FollowRotation = false;
    }
    GetNode().SetWorldPosition(BaseCharacter->VfxTransform().WorldPosition());

    const int characterOrder = BaseCharacter->MeshRenderer().SortingOrder.value_or(0);
    for (const auto& renderer : Rendres) {
        // Saved before the change, or a reused copy would climb with each use: order 2 on a
        // character at 10 becomes 12, and would become 22 the next time. An unset order is saved
        // as unset, though it counts as 0 in the sum.
        _cachedSortingOrder.push_back({renderer, renderer->SortingOrder});
        renderer->SortingOrder = renderer->SortingOrder.value_or(0) + characterOrder;
    }
}

void BaseVfx::Reset() {
    if (_boneFollower) {
        _boneFollower->Skeleton = nullptr;
    }
    RestoreSortingOrders();
    GetNode().SetWorldPosition({0, -10000});
    GetNode().SetActive(false);
}

void BaseVfx::RestoreSortingOrders() {
    // Takes the list and leaves it empty, so a second `Reset` changes no order and the next `Init`
    // starts afresh.
    for (const auto& [renderer, order] : std::exchange(_cachedSortingOrder, {})) {
        renderer->SortingOrder = order;
    }
}

void BaseVfx::SetSpeed(float timeMultiplier) {
    for (const auto& renderer : Rendres) {
        if (const auto skeleton = renderer.As<engine::SkeletonAnimation>()) {
            skeleton->TimeScale = timeMultiplier;
        }
    }
}

void BaseVfx::FindParticles() {
    const auto renderers = GetNode().GetComponentsInChildren<engine::Renderer>(true);
    Rendres.assign(renderers.begin(), renderers.end());
    // Ends as the longest duration among the particle systems, so 0.5 and 1.2 give 1.2. Skeleton
    // animations don't count, and without particles it stays 0.
    MaxDuration = 0;
    for (const auto* particles : GetNode().GetComponentsInChildren<engine::ParticleSystem>(true)) {
        MaxDuration = std::max(MaxDuration, particles->Duration);
    }
}

void BaseVfx::OnEnable() {
    for (const auto& renderer : Rendres) {
        if (const auto skeleton = renderer.As<engine::SkeletonAnimation>()) {
            skeleton->SetAnimation(EffectAnimation, false);
        }
    }
}

}  // namespace moraine
