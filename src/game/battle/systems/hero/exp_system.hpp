#pragma once

#include <cstdint>

#include "engine/core/event.hpp"
#include "foundation/config/core_progression_model.hpp"
#include "game/battle/i_system.hpp"

namespace moraine {

class IBattleHost;
class IViewManager;
class MoraineLevelData;

// Turns experience into levels, each with an offer of three cards.
class ExpSystem : public ISystem, public engine::Scope {
public:
    ExpSystem(MoraineLevelData& levelData, IViewManager& viewManager,
              const CoreProgressionModel& progressionModel, IBattleHost& host)
        : _levelData(levelData),
          _viewManager(viewManager),
          _progressionModel(progressionModel),
          _host(host) {}

    // Null beyond the table.
    const CoreProgressionLevelModel* CurrentLevelProgression() const { return _currentLevelProgression; }

    void Start() override;
    void Dispose() override { Cancel(); }

    engine::Event<int, std::int64_t> XpChanged;  // the level, and the experience towards the next

private:
    void OnExpChanged(std::int64_t exp);
    void LevelUp(CoreProgressionReward reward);

    MoraineLevelData& _levelData;
    IViewManager& _viewManager;
    const CoreProgressionModel& _progressionModel;
    IBattleHost& _host;
    const CoreProgressionLevelModel* _currentLevelProgression = nullptr;
};

}  // namespace moraine
