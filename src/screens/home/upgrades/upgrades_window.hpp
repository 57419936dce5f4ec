#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/task.hpp"
#include "foundation/models/stat_name.hpp"
#include "foundation/user/currency_data.hpp"
#include "presentation/views/base_ui_controller.hpp"
#include "tutorial/tutorial_targets.hpp"

namespace engine {
class Node;
class SignalBus;
class Slider;
class Text;
}  // namespace engine

namespace moraine {

class LocaleController;
class Localize;
class MoraineUserController;
class StatisticActionsController;
class StatsController;
class UpgradeCard;
class UpgradeFrame;
class UpgradesController;
class ViewManager;

// The home screen's stat upgrades: a card for each stat, and how far the hero is from the next rank.
class UpgradesWindow : public BaseUIController, public ITutorialWindowTarget {
    ENGINE_COMPONENT(BaseUIController);

public:
    void Construct(UpgradesController& upgradesController, LocaleController& localeController,
                   MoraineUserController& userController, ViewManager& viewManager,
                   StatsController& statsController, engine::SignalBus& signalBus,
                   StatisticActionsController& actionsController);

    void TranslateTerms() override;
    void UpdateCards();
    void UpdateRank();
    void UpdateSlider();
    void UpdateLevels();
    // What the next rank adds, under the slider.
    void UpdateRankBonus();
    void CardClicked(StatName stat);
    void ResetButton() { _canPress = true; }
    // The step that one purchase of the stat adds.
    float GetStatValue(StatName stat) const;
    void ShowUpgradeFrame(StatName stat, float statValue, float newValue);

    // "cards" is the attack card, "slider" the progress to the next rank.
    engine::Node* GetTutorialElement(std::string_view elementName) override;

protected:
    void OnCreate() override;

private:
    void Update() override;
    void OnMoneyChange(CurrencyData::Types type, std::int64_t oldValue, std::int64_t newValue);
    void HideFrame(UpgradeFrame& frame);
    // Holds the cards still while the rank-up panel comes and goes.
    engine::Task<> UpdateRankDelay();
    void SetCardsInteractable(bool value);
    // Past the last row of the upgrades: nothing is left to buy.
    bool AtTopRank() const;

    std::vector<engine::Ref<UpgradeCard>> _upgradeCards;
    engine::Ref<engine::Text> _currentRank;
    std::vector<engine::Ref<UpgradeFrame>> _upgradeFrames;
    engine::Ref<engine::Text> _prevLevelText;
    engine::Ref<engine::Text> _nextLevelText;
    engine::Ref<engine::Slider> _slider;
    engine::Ref<engine::Text> _rankBonus;
    engine::Ref<Localize> _hint;
    engine::Ref<engine::Node> _cardsObject;

    bool _canPress = true;
    float _cooldownTime = 0.3f;
    float _timer = 0;
    bool _levelChanged = false;
    std::deque<engine::Ref<UpgradeFrame>> _framesPool;
    std::string _levelLocale;

    UpgradesController* _upgradesController = nullptr;
    LocaleController* _localeController = nullptr;
    MoraineUserController* _userController = nullptr;
    ViewManager* _viewManager = nullptr;
    StatsController* _statsController = nullptr;
    engine::SignalBus* _signalBus = nullptr;
    StatisticActionsController* _actionsController = nullptr;
};

}  // namespace moraine
