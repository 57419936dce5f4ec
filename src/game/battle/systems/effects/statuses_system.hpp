#pragma once

#include "game/battle/i_system.hpp"
#include "game/battle/pools/object_pool.hpp"

namespace moraine {

class MoraineLevelData;
class StatusPanel;
class StatusesCanvas;

// Keeps a status panel over the hero and hands it the queued texts. Those for anybody else are dropped.
class StatusesSystem : public ISystem {
public:
    StatusesSystem(MoraineLevelData& levelData, const StatusesCanvas& canvas);
    void OnUpdate() override;

private:
    void UpdatePanel();

    MoraineLevelData& _levelData;
    CopyStack<StatusPanel> _statusPool;
    engine::Ref<StatusPanel> _heroPanel;
};

}  // namespace moraine
