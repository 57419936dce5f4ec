#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.hpp"

namespace moraine {

class ModelsController;

// Hands out a level's rolls: the seed's script first, random ones after it.
class DiceController {
public:
    explicit DiceController(ModelsController& modelsController) : _modelsController(modelsController) {}

    // 0 asks for the next roll; any other value forces it. A roll that the board refuses does not count.
    void RollNext(int roll);
    void TryInitRolls(int diceRollIndex);
    void DebugEvent(const std::string& text) const { OnDebugClick.Raise(text); }
    void Dispose();

    int RollsSumCount() const { return _rollsSumCount; }

    engine::Event<int> OnNextRoll;
    engine::Event<const std::string&> OnDebugClick;
    std::function<bool(int roll)> CanRoll;  // set by the board for the time of a level
    int RollsCount = 0;

private:
    int NextValue() const;

    ModelsController& _modelsController;
    std::optional<std::vector<int>> _rolls;  // empty between levels
    int _rollsSumCount = 0;
};

}  // namespace moraine
