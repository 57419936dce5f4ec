#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.hpp"
#include "game/battle/model/vfx_type.hpp"
#include "game/battle/pools/i_poolable_object.hpp"

namespace engine {
class Renderer;
class SkeletonBoneFollower;
}  // namespace engine

namespace moraine {

class BaseCharacter;

// A visual effect. It plays from its beginning whenever it is activated.
class BaseVfx : public engine::Component, public IPoolableObject {
    ENGINE_COMPONENT(engine::Component);

public:
    // Attaches it to `BaseCharacter`: on its effect bone, and in front of it.
    void Init();
    void Reset() override;
    void SetSpeed(float timeMultiplier);
    // Works out `Rendres` and `MaxDuration`, which a template otherwise states.
    void FindParticles();

    VFXType Type = VFXType::None;
    engine::Ref<moraine::BaseCharacter> BaseCharacter;
    std::vector<engine::Ref<engine::Renderer>> Rendres;
    float MaxDuration = 0;

protected:
    void OnEnable() override;

private:
    struct CachedOrder {
        engine::Ref<engine::Renderer> Renderer;
        std::optional<int> Order;
    };

    void RestoreSortingOrders();

    engine::Ref<engine::SkeletonBoneFollower> _boneFollower;
    std::vector<CachedOrder> _cachedSortingOrder;
};

}  // namespace moraine
