#pragma once

#include "foundation/utils/serializable_dictionary.hpp"
#include "game/battle/model/attack_types.hpp"
#include "game/battle/model/vfx_type.hpp"
#include "game/battle/pools/base_projectile.hpp"
#include "game/battle/pools/base_vfx.hpp"
#include "game/battle/pools/object_pool.hpp"

namespace moraine {

using ProjectilesDictionary = SerializableDictionary<ProjectileType, engine::PrefabOf<BaseProjectile>>;
using VfxDictionary = SerializableDictionary<VFXType, engine::PrefabOf<BaseVfx>>;

// One pool for each kind of projectile and effect. A kind without a template throws.
class PoolManager {
public:
    PoolManager(const ProjectilesDictionary& projectiles, const VfxDictionary& vfxs,
                engine::Node* parent = nullptr);

    BaseProjectile& GetProjectile(ProjectileType type);
    void ReturnProjectile(ProjectileType type, BaseProjectile& obj);
    BaseVfx& GetVfx(VFXType type);
    void ReturnVfx(VFXType type, BaseVfx& vfx);

    // Destroys every copy, those in use too.
    void Dispose();

private:
    engine::OrderedMap<ProjectileType, ObjectPool<BaseProjectile>> _projectilePools;
    engine::OrderedMap<VFXType, ObjectPool<BaseVfx>> _vfxPools;
    engine::Ref<engine::Node> _poolObject;
};

}  // namespace moraine
