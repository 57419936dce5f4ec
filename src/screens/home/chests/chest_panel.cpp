/*
 * Fills the chest slots once, when the view is created, from the configured location rewards and
 * the saved claims. The rows are walked page by page, later pages overwriting the slots of earlier
 * ones, until a page holds an unclaimed chest or the rows run out. The slots in use are then
 * sorted by location and moved to the poses.
 */
#include "screens/home/chests/chest_panel.hpp"

#include <algorithm>

#include "engine/scene/node.hpp"
#include "engine/scene/register.hpp"
#include "foundation/config/locations_model.hpp"
#include "foundation/config/moraine_configs_controller.hpp"
#include "foundation/config/moraine_system_model.hpp"
#include "foundation/user/moraine_user_controller.hpp"
#include "foundation/user/moraine_user_data.hpp"
#include "foundation/user/user_game_data.hpp"
#include "screens/home/chests/chest_panel_item.hpp"

namespace moraine {

ENGINE_REGISTER(ChestPanel, _chests, _poses);

void ChestPanel::Construct(MoraineUserController& userController,
                           MoraineConfigsController& configsController) {
    _userController = &userController;
    _configsController = &configsController;
}

void ChestPanel::OnCreate() {
    BaseUIController::OnCreate();
    ArrangeSlots(FillSlots());
}

// A short last page leaves the chests of the page before in the slots that it does not reach.
std::size_t ChestPanel::FillSlots() {
    const std::set<int> claimed = Claimed();
    std::size_t filled = 0;
    bool allClaimed = true;
    for (const LocationRewardModel& reward :
         _configsController->GetModel()->LocationsModel.LocationsRewards) {
        const std::size_t slot = filled % _chests.size();
        // With 4 slots and the first 4 of 10 rows claimed, rows 4 to 7 overwrite the slots and the
        // walk stops at row 8. With 8 claimed, rows 8 and 9 take slots 0 and 1, while slots 2 and
        // 3 keep rows 6 and 7.
        if (slot == 0 && !allClaimed) {
            break;
        }
        SetUp(*_chests[slot], reward, claimed);
        allClaimed = allClaimed && claimed.contains(reward.LocationIndex);
        ++filled;
    }
    return std::min(filled, _chests.size());
}

void ChestPanel::SetUp(ChestPanelItem& slot, const LocationRewardModel& reward,
                       const std::set<int>& claimed) const {
    // One walk can set up the same slot several times, so the old state is cleared first.
    slot.Reset();
    slot.Init(reward);
    if (!RewardIsOpen(reward.LocationIndex, _userController->GetState()->GameData.CurrentLocationIndex)) {
        slot.SetCloseState();
    } else if (claimed.contains(reward.LocationIndex)) {
        slot.SetOpenState();
    } else {
        slot.SetCloseState();
        // Must follow SetCloseState, which clears the claimable flag and locks the chest again.
        slot.EnableGlow();
    }
}

void ChestPanel::ArrangeSlots(std::size_t used) {
    // Slots dropped here are also out of reach of TranslateTerms and GetTutorialElement.
    for (; _chests.size() > used; _chests.pop_back()) {
        _chests.back()->GetNode().SetActive(false);
    }
    // After a short last page the slots may hold rows 8, 9, 6, 7, which this puts back as 6, 7, 8,
    // 9.
    std::ranges::stable_sort(_chests, {}, [](const auto& chest) { return chest->LevelIndex(); });
    for (std::size_t i = 0; i < _chests.size(); ++i) {
        _chests[i]->GetNode().SetWorldPosition(_poses.at(i)->WorldPosition());
    }
}

std::set<int> ChestPanel::Claimed() const {
    std::set<int> claimed;
    for (const LocationRewardData& reward : _userController->GetState()->GameData.LocationsRewards) {
        claimed.insert(reward.LocationIndex);
    }
    return claimed;
}

void ChestPanel::TranslateTerms() {
    for (const auto& chest : _chests) {
        chest->UpdateCaption();
    }
}

engine::Node* ChestPanel::GetTutorialElement(std::string_view) {
    return _chests.empty() ? nullptr : &_chests.front()->GetNode();
}

}  // namespace moraine
