/*
 * Runs a game of covered chests in which the first size to fill its panel wins. Show deals the
 * sizes and builds a panel for each size and a chest for each dealt reward; a tap then goes from
 * the chest through OnSlotClick to the matching panel. The panel's OnComplete ends the game,
 * ShowReward animates the winner and opens the popup, and OnGetClick pays the gold. Show and Hide
 * form a pair: one creates the panels and chests and the other destroys them, so each showing gets
 * a fresh grid.
 */
#include "screens/minigames/treasure_window.hpp"

#include <ranges>

#include "engine/data/enum_names.hpp"
#include "engine/scene/register.hpp"
#include "engine/ui/button.hpp"
#include "foundation/config/moraine_configs_controller.hpp"
#include "foundation/config/moraine_system_model.hpp"
#include "foundation/factories/scene_object_factory.hpp"
#include "foundation/user/moraine_user_controller.hpp"
#include "foundation/utils/checked_numbers.hpp"
#include "foundation/utils/weighted_list.hpp"
#include "game/battle/model/moraine_level_data.hpp"
#include "game/board/cells/cell_property_processor_utils.hpp"
#include "presentation/sound/sound_manager.hpp"
#include "presentation/views/i_view_manager.hpp"
#include "screens/minigames/win_card_popup.hpp"

namespace moraine {
namespace {

constexpr float SlotStagger = 0.05f;
// The winning panel shrinks to the first scale and then on to the second, where it stays.
constexpr float WonSquash = 0.8f;
constexpr float WonRest = 0.65f;

}  // namespace

ENGINE_REGISTER(TreasureWindow, _header, _desc, top, grid, _getPopupParent, _get, _slotPrefab, _panelPrefab);

void TreasureWindow::Construct(MoraineConfigsController& configsController, IViewManager& viewManager,
                               MoraineUserController& userController, SceneObjectFactory& gameObjectFactory,
                               SoundManager& soundManager) {
    _configsController = &configsController;
    this->viewManager = &viewManager;
    _userController = &userController;
    _gameObjectFactory = &gameObjectFactory;
    _soundManager = &soundManager;
}

void TreasureWindow::OnCreate() {
    BaseUIControllerOf::OnCreate();
    // Subscribed here and not in Show, which may run again for the same window and would then add
    // a second subscription.
    _get->OnClick.Subscribe(*this, &TreasureWindow::OnGetClick);
}

engine::Task<> TreasureWindow::Show() {
    // Left over from an earlier showing, these flags would make OnSlotClick ignore the chests and
    // OnGetClick refuse the prize. The counters below would likewise start with their shares used
    // up.
    _isGameOver = false;
    _isCollected = false;
    _header->Scale = _desc->Scale = engine::Vec2(0);
    _smallRewardsCounter = _normalRewardsCounter = _largeRewardsCounter = 0;

    _allRewardTypes.clear();
    // Reversed from the declared order, so the panels are created as Large, Normal, Small.
    for (const engine::EnumEntry& entry : engine::EnumEntries<TreasureRewardType>() | std::views::reverse) {
        _allRewardTypes.push_back(static_cast<TreasureRewardType>(entry.Value));
    }
    // An equal share for each size, rounded down: if MaxSlots were 10, the three sizes would get 3
    // each and the grid nine chests.
    _maxOfEachType = _allRewardTypes.empty() ? 0 : MaxSlots / static_cast<int>(_allRewardTypes.size());

    for (const TreasureRewardType rewardType : _allRewardTypes) {
        auto& panel = _gameObjectFactory->Create(_panelPrefab, top.Get());
        panel.Init(rewardType);
        panel.OnComplete.Subscribe(*this, &TreasureWindow::OnRewardComplete);
        _rewardPanelViews.insert_or_assign(rewardType, panel);
    }
    // Has to follow the two steps above, as it reads _allRewardTypes and _maxOfEachType.
    GenerateRandomRewards();
    for (const TreasureRewardType rewardType : _randomRewardTypes) {
        auto& slot = _gameObjectFactory->Create(_slotPrefab, grid.Get());
        slot.Init(rewardType);
        slot.OnClick.Subscribe(*this, &TreasureWindow::OnSlotClick);
        _slotViews.emplace_back(slot);
    }
    for (const auto& slot : _slotViews) {
        slot->GetNode().Scale = engine::Vec2(0);
    }
    co_await BaseUIController::Show();
}

void TreasureWindow::MakeShowAnimation(engine::Sequence sequence) {
    sequence.Insert(0, PopIn(*_header)).Insert(0, PopIn(*_desc));
    // Chest k starts 0.05 * k seconds in, so the eleventh begins half a second after the first.
    for (std::size_t k = 0; k < _slotViews.size(); ++k) {
        sequence.Insert(SlotStagger * static_cast<float>(k), PopIn(_slotViews[k]->GetNode()));
    }
    BaseUIControllerOf::MakeShowAnimation(sequence);
}

// Draws sizes by weight until each has reached _maxOfEachType. Because every size ends at that
// same share, the weights decide the order of the chests in the grid and not how many there are of
// each: a heavier size tends to come earlier.
void TreasureWindow::GenerateRandomRewards() {
    _randomRewardTypes.clear();
    _randomRewardTypes.reserve(MaxSlots);
    std::vector<TreasureRewardType> candidates = _allRewardTypes;
    const LudwigTreasureConfig& config = _configsController->GetModel()->LudwigTreasureConfig;
    const auto weightOf = [&config](TreasureRewardType rewardType) {
        switch (rewardType) {
            case TreasureRewardType::Small:
                return config.SmallPropability;
            case TreasureRewardType::Normal:
                return config.MediumPropability;
            case TreasureRewardType::Large:
                return config.LargePropability;
        }
        return 0.f;
    };
    // Returns a reference, so that the increment in the loop changes the member itself.
    const auto counterOf = [this](TreasureRewardType rewardType) -> int& {
        switch (rewardType) {
            case TreasureRewardType::Small:
                return _smallRewardsCounter;
            case TreasureRewardType::Normal:
                return _normalRewardsCounter;
            case TreasureRewardType::Large:
                break;
        }
        return _largeRewardsCounter;
    };

    while (static_cast<int>(_randomRewardTypes.size()) < MaxSlots && !candidates.empty()) {
        // Built anew for each draw, because candidates shrinks as sizes reach their share.
        WeightedList<TreasureRewardType> draw;
        for (const TreasureRewardType candidate : candidates) {
            draw.Elements.push_back({candidate, weightOf(candidate)});
        }
        const TreasureRewardType drawn = draw.GetRandomElement()->Data;
        // The counter goes up before the test: with a share of 3, the fourth draw of a size makes
        // it 4, adds no chest and takes the size out of the candidates. That is also what ends the
        // loop when the shares do not add up to MaxSlots.
        if (++counterOf(drawn) <= _maxOfEachType) {
            _randomRewardTypes.push_back(drawn);
        } else {
            std::erase(candidates, drawn);
        }
    }
}

void TreasureWindow::OnSlotClick(TreasureSlotView& slot) {
    if (_isGameOver) {
        return;
    }
    _soundManager->Play(AudioClipType::button);
    if (const auto panel = _rewardPanelViews.find(slot.RewardType()); panel != _rewardPanelViews.end()) {
        // Lighting the last lamp raises OnComplete, so this call can lead into OnRewardComplete
        // before it returns.
        panel->second->SetNextRewardIconActive();
    }
}

void TreasureWindow::OnRewardComplete(TreasureRewardType rewardType) {
    _isGameOver = true;
    // A chest uncovers itself before it raises OnClick, so the check in OnSlotClick alone would
    // not keep the remaining chests covered.
    for (const auto& slot : _slotViews) {
        slot->Enable(false);
    }
    ShowReward(rewardType);
}

engine::Task<> TreasureWindow::ShowReward(TreasureRewardType rewardType) {
    engine::Node& panel = _rewardPanelViews.at(rewardType)->GetNode();
    const engine::Sequence sequence(*this);
    sequence.Append(engine::tween::Scale(panel, WonSquash, PopTime).SetEase(engine::Ease::OutCirc))
        .Insert(PopTime, engine::tween::Scale(panel, WonRest, PopTime).SetEase(engine::Ease::InCirc));
    co_await sequence.Completion();
    // GetRewardAmount reads _wonReward, so it has to be set before the popup's amount is worked
    // out.
    _wonReward = rewardType;
    _getPopupParent->ShowPopup(GetRewardAmount());
}

int TreasureWindow::GetRewardAmount() const {
    const LudwigTreasureConfig& config = _configsController->GetModel()->LudwigTreasureConfig;
    // A size other than Large or Normal takes the small multiplier. The product is truncated: 15
    // gold at 0.5 gives 7.5 and pays 7.
    const float multiplier = _wonReward == TreasureRewardType::Large    ? config.BigAmount
                             : _wonReward == TreasureRewardType::Normal ? config.MediumAmount
                                                                        : config.SmallAmount;
    return Checked::Truncate(Argument.BaseFieldGold * multiplier);
}

void TreasureWindow::OnGetClick() {
    // The first tap sets the flag and later ones return, so the gold is paid once per showing;
    // Show clears the flag.
    if (std::exchange(_isCollected, true)) {
        return;
    }
    _getPopupParent->HidePopup();
    const int amount = GetRewardAmount();
    // Without level data nothing is paid, but the window still closes.
    if (const auto levelData = _userController->GetState()->MoraineLevelData()) {
        CellPropertyProcessorUtils::EarnGold(*levelData, amount);
    }
    CloseWindow();
}

void TreasureWindow::CloseWindow() {
    viewManager->Hide(Window::TreasureWindow);
}

engine::Task<> TreasureWindow::Hide() {
    for (const auto& [rewardType, panel] : _rewardPanelViews) {
        panel->GetNode().Destroy();
    }
    _rewardPanelViews.clear();
    for (const auto& slot : _slotViews) {
        slot->GetNode().Destroy();
    }
    // The entries refer to destroyed nodes by now, and Show appends to this list, so leftovers
    // would mix with the new chests.
    _slotViews.clear();
    _randomRewardTypes.clear();
    co_await BaseUIControllerOf::Hide();
}

}  // namespace moraine
