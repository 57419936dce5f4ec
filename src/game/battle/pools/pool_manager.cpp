/*
 * Keeps one pool per kind of projectile and effect, all under a common node, and passes each
 * request to the pool of the given kind. A copy has to come back under the kind it was taken as,
 * or it would later be handed out as another kind.
 */
#include "game/battle/pools/pool_manager.hpp"

namespace moraine {

namespace {
constexpr int PrebuiltProjectiles = 6;
constexpr int PrebuiltEffects = 1;
}  // namespace

PoolManager::PoolManager(const ProjectilesDictionary& projectiles, const VfxDictionary& vfxs,
                         engine::Node* parent)
    : _poolObject(engine::Node::Create("Pools", parent)) {
    // Copies are built here, ahead of the first request; a pool that runs empty makes more.
    for (const auto& [type, prefab] : projectiles) {
        _projectilePools.Add(type, {prefab, *_poolObject, PrebuiltProjectiles});
    }
    for (const auto& [type, prefab] : vfxs) {
        _vfxPools.Add(type, {prefab, *_poolObject, PrebuiltEffects});
    }
}

BaseProjectile& PoolManager::GetProjectile(ProjectileType type) {
    return _projectilePools.At(type).Get();
}

void PoolManager::ReturnProjectile(ProjectileType type, BaseProjectile& obj) {
    _projectilePools.At(type).Return(obj);
}

BaseVfx& PoolManager::GetVfx(VFXType type) {
    return _vfxPools.At(type).Get();
}

void PoolManager::ReturnVfx(VFXType type, BaseVfx& vfx) {
    _vfxPools.At(type).Return(vfx);
}

void PoolManager::Dispose() {
    if (_poolObject) {
        _poolObject->Destroy();
    }
}

}  // namespace moraine
