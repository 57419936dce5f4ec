/*
 * Picks the value of each roll, keeps the count and the sum of a level's rolls, and announces the
 * value to subscribers. TryInitRolls must come before the first unforced roll, and Dispose before
 * the next level's script can load.
 */
#include "game/board/dice_controller.hpp"

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "game/board/level/models_controller.hpp"

namespace moraine {

void DiceController::RollNext(int roll) {
    if (CanRoll && !CanRoll(roll)) {
        return;
    }
    // A forced roll uses up a script entry too: with the script 3, 5, 2, the calls 0, 6, 0 give 3,
    // 6, 2.
    const int value = roll != 0 ? roll : NextValue();
    ++RollsCount;
    _rollsSumCount += value;
    OnNextRoll.Raise(value);
}

int DiceController::NextValue() const {
    constexpr int Faces = 6;
    if (!_rolls) {
        throw std::logic_error("The die was rolled outside a level");
    }
    return RollsCount < std::ssize(*_rolls) ? _rolls->at(RollsCount)
                                            : engine::Random::Shared().Range(1, Faces + 1);
}

void DiceController::TryInitRolls(int diceRollIndex) {
    const int seed = _modelsController.RollsWithSeed.Keys().at(diceRollIndex);
    engine::Log::Info(fmt::format("DiceRollIndex {} => seed {}", diceRollIndex, seed));
    if (!_rolls) {
        _rolls = _modelsController.RollsWithSeed.At(seed);
    }
}

void DiceController::Dispose() {
    _rolls.reset();
    CanRoll = nullptr;
    RollsCount = 0;
    _rollsSumCount = 0;
}

}  // namespace moraine
