#pragma once

#include <vector>

#include "engine/core/ref.hpp"
#include "game/battle/i_system.hpp"

namespace moraine {

class BaseVfx;
class MoraineLevelData;
class PoolManager;
struct VfxData;

// Shows the queued effects, and gives each back to its pool when its time is up.
class VFXSystem : public ISystem {
public:
    VFXSystem(MoraineLevelData& levelData, PoolManager& poolManager)
        : _levelData(levelData), _poolManager(poolManager) {}
    void OnUpdate() override;

private:
    struct HideTimer {
        engine::Ref<BaseVfx> Effect;
        float TimeLeft;
    };

    void AdvanceTimers();
    void CreateVfx(const VfxData& request);

    MoraineLevelData& _levelData;
    PoolManager& _poolManager;
    std::vector<HideTimer> _hideTimers;
};

}  // namespace moraine
