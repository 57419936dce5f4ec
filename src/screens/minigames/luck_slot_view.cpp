/*
 * Builds a column of reward cells and scrolls it up until the last one, which holds the result,
 * stands where the first began. InitView sets the number of cells, on which both the distance and
 * the time of Roll depend, so it has to come first.
 */
#include "screens/minigames/luck_slot_view.hpp"

#include "engine/animation/tween.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/register.hpp"
#include "foundation/utils/checked_numbers.hpp"

namespace moraine {
namespace {

constexpr float SecondsPerSymbolOfDelay = 0.3f;
constexpr float SecondsPerSymbol = 0.15f;

}  // namespace

ENGINE_REGISTER(LuckRewardView, _small, _medium, _hard);
ENGINE_REGISTER(LuckSlotView, _spacingY, _parent);

void LuckRewardView::InitView(int number) {
    _number = number;
    // Numbers other than 1 to 3 show no icon.
    _small->SetActive(number == 1);
    _medium->SetActive(number == 2);
    _hard->SetActive(number == 3);
}

void LuckSlotView::InitView(int resultNumber, float delay, engine::PrefabOf<LuckRewardView> rewardView) {
    _rewardObj = std::move(rewardView);
    // A longer delay makes a longer column: 3.1 s gives 3.1 / 0.3 = 10.33, cut to 10 cells.
    _numOfCells = Checked::Truncate(delay / SecondsPerSymbolOfDelay);
    _reward = resultNumber;
    SpawnVariants(resultNumber, _numOfCells);
}

void LuckSlotView::SpawnVariants(int resultNumber, int numOfCells) {
    for (int i = 0; i < numOfCells; ++i) {
        LuckRewardView& view = _rewardObj.Instantiate(_parent.Get());
        view.GetNode().Position = engine::Vec2(0, -_spacingY * static_cast<float>(i));
        view.GetNode().SetActive(true);
        // The last cell is fixed to the result, the others are random filler.
        view.InitView(i == numOfCells - 1 ? resultNumber : engine::Random::Shared().Range(1, 4));
        _entries.push_back({view, view.Number()});
    }
}

void LuckSlotView::Roll() {
    // Ten cells move by nine spacings, in 10 * 0.15 = 1.5 s.
    const float distance = _spacingY * static_cast<float>(_numOfCells - 1);
    engine::tween::AnchorMoveY(*_parent, _parent->Position.y + distance,
                               static_cast<float>(_numOfCells) * SecondsPerSymbol)
        .SetEase(engine::Ease::OutCirc)
        .OnComplete([this] { RollEnd.Raise(_reward); });
}

}  // namespace moraine
