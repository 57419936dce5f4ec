#pragma once

#include "game/battle/i_system.hpp"

namespace moraine {

class MoraineLevelData;
class MoraineUserData;

// Notices the end of the level once, and counts a win in the save.
class CompletedLevelSystem : public ISystem {
public:
    CompletedLevelSystem(MoraineLevelData& levelData, MoraineUserData& userData)
        : _levelData(levelData), _userData(userData) {}
    void OnUpdate() override;

private:
    MoraineLevelData& _levelData;
    MoraineUserData& _userData;
    bool _isHandled = false;
};

}  // namespace moraine
