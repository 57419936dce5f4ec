#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "presentation/views/base_ui_controller.hpp"
#include "tutorial/tutorial_targets.hpp"

namespace engine {
class Node;
}  // namespace engine

namespace moraine {

class ChestPanelItem;
class MoraineConfigsController;
class MoraineUserController;
struct LocationRewardModel;

// The locations' chests, a page at a time. The page turns when all of its chests are claimed.
class ChestPanel : public BaseUIController, public ITutorialWindowTarget {
    ENGINE_COMPONENT(BaseUIController);

public:
    void Construct(MoraineUserController& userController, MoraineConfigsController& configsController);

    static bool RewardIsOpen(int rewardIndex, int locationIndex) { return rewardIndex < locationIndex; }
    void TranslateTerms() override;
    // The first chest, whatever the name.
    engine::Node* GetTutorialElement(std::string_view elementName) override;

protected:
    void OnCreate() override;

private:
    // Returns how many slots are in use.
    std::size_t FillSlots();
    // The locations whose chests the save says were claimed, looked up once for all the rows.
    std::set<int> Claimed() const;
    void SetUp(ChestPanelItem& slot, const LocationRewardModel& reward, const std::set<int>& claimed) const;
    void ArrangeSlots(std::size_t used);

    std::vector<engine::Ref<ChestPanelItem>> _chests;
    std::vector<engine::Ref<engine::Node>> _poses;

    MoraineUserController* _userController = nullptr;
    MoraineConfigsController* _configsController = nullptr;
};

}  // namespace moraine
