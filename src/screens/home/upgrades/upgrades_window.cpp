/*
 * Draws the cards, rank, level labels and slider from the upgrades controller and the user's
 * state, and turns a tap on a card into a purchase. CardClicked reports the tap, buys the level,
 * redraws and plays a frame taken from a pool, which gets the frame back through its Completed
 * event. While a rank change plays out, _levelChanged overrides what the cards and slider show;
 * _canPress and _timer space out the purchases. Construct has to run before OnCreate, which
 * already uses the controllers.
 */
#include "screens/home/upgrades/upgrades_window.hpp"

#include <stdexcept>

#include <fmt/format.h>

#include "analytics/statistic_actions_controller.hpp"
#include "engine/core/signal_bus.hpp"
#include "engine/core/time.hpp"
#include "engine/data/number_text.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/register.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "foundation/config/upgrades_model.hpp"
#include "foundation/models/meta_tabs.hpp"
#include "foundation/user/moraine_user_controller.hpp"
#include "foundation/user/moraine_user_data.hpp"
#include "foundation/utils/checked_numbers.hpp"
#include "foundation/utils/string_extensions.hpp"
#include "game/progression/stats_controller.hpp"
#include "game/progression/upgrades_controller.hpp"
#include "online/locale/locale_controller.hpp"
#include "presentation/views/view_manager.hpp"
#include "presentation/widgets/localize.hpp"
#include "screens/home/home_statistics.hpp"
#include "screens/home/upgrades/upgrade_card.hpp"
#include "screens/home/upgrades/upgrade_frame.hpp"
#include "tutorial/tutorial_signals.hpp"

namespace moraine {

namespace {

constexpr float RankUpPanelDelay = 1.3f;
constexpr float RankUpUnlockDelay = 1;
// The slider's span, in purchases, whatever a rank asks for.
constexpr float SliderSteps = 30;
// Feeds the level labels, while the slider divides by SliderSteps; the two have to stay equal for
// the bar to agree with the numbers at its ends.
constexpr int LevelsPerRank = 30;

// The rank-up panel comes whatever the player does meanwhile, on whichever tab the player has gone to.
engine::Task<> ShowRankUpPanelLater(ViewManager& viewManager) {
    co_await engine::Delay(RankUpPanelDelay);
    viewManager.Show(UiPanel::LevelUpPanel);
}

}  // namespace

ENGINE_REGISTER(UpgradesWindow, _upgradeCards, _currentRank, _upgradeFrames, _prevLevelText, _nextLevelText,
                _slider, _rankBonus, _hint, _cardsObject);

void UpgradesWindow::Construct(UpgradesController& upgradesController, LocaleController& localeController,
                               MoraineUserController& userController, ViewManager& viewManager,
                               StatsController& statsController, engine::SignalBus& signalBus,
                               StatisticActionsController& actionsController) {
    _upgradesController = &upgradesController;
    _localeController = &localeController;
    _userController = &userController;
    _viewManager = &viewManager;
    _statsController = &statsController;
    _signalBus = &signalBus;
    _actionsController = &actionsController;
}

void UpgradesWindow::OnCreate() {
    BaseUIController::OnCreate();
    _upgradesController->CurrentLevelChanged.Subscribe(*this, [this] { UpdateRankDelay(); });
    // Later siblings are drawn over earlier ones, so this keeps the two panels in front. A panel
    // that the view manager doesn't have is skipped.
    for (const UiPanel panel : {UiPanel::MetaValuePanel, UiPanel::MetaSettingsButton}) {
        if (BaseUIController* shown = _viewManager->Get(panel)) {
            shown->GetNode().SetAsLastSibling();
        }
    }
    // Has to be set before UpdateCards, which puts it in front of each card's level.
    _levelLocale = _localeController->GetTranslation("LVL_text") + " ";
    UpdateLevels();
    UpdateCards();
    UpdateRank();
    UpdateSlider();
    // Cards are matched to stats by index, so _upgradeCards needs at least as many entries as
    // Stats; with fewer, at throws.
    for (std::size_t i = 0; i < UpgradesController::Stats.size(); ++i) {
        _upgradeCards.at(i)->Clicked.Subscribe(*this, &UpgradesWindow::CardClicked);
    }
    _framesPool.assign(_upgradeFrames.begin(), _upgradeFrames.end());
    _userController->GetState()->UserCurrencyData.MoneyAmountChanged.Subscribe(
        *this, &UpgradesWindow::OnMoneyChange);
}

void UpgradesWindow::Update() {
    // A purchase sets _timer to _cooldownTime, and taps are then ignored until it runs down to
    // zero or ResetButton is called.
    if (!_canPress) {
        _timer -= engine::Time::Delta();
        _canPress = _timer <= 0;
    }
}

void UpgradesWindow::TranslateTerms() {
    BaseUIController::TranslateTerms();
    UpdateCards();
    UpdateRank();
}

void UpgradesWindow::UpdateCards() {
    const bool enough = _upgradesController->EnoughMoney();
    const UpgradeModel* row = _upgradesController->CurrentUpgradeModel();
    const std::string next = _localeController->GetTranslation("upgrades_next");
    for (std::size_t i = 0; i < UpgradesController::Stats.size(); ++i) {
        const StatName stat = UpgradesController::Stats[i];
        const float price = row ? static_cast<float>(row->Cost) : 0;
        const std::string level = _levelLocale + std::to_string(_upgradesController->GetStatLevel(stat));
        // A card counts as maxed while a rank change plays out, when there is no row to buy from
        // or its cost is zero, and when the stat has reached its limit. A maxed card gets an empty
        // gain text, which hides that line.
        const bool isMax = _levelChanged || price == 0 || _upgradesController->IsMaxLevelIncreased(stat);
        _upgradeCards.at(i)->Init(stat, price, level, isMax, enough);
        _upgradeCards.at(i)->ShowNext(
            isMax ? "" : StringExtensions::ReplaceAll(next, "{0}", engine::FloatText(GetStatValue(stat))));
    }
}

void UpgradesWindow::UpdateRank() {
    _currentRank->Value = _upgradesController->GetCurrentRank();
    _hint->SetTerm(AtTopRank() ? "upgrades_top_rank" : "upgrades_hint");
    UpdateLevels();
    UpdateSlider();
    UpdateRankBonus();
}

void UpgradesWindow::UpdateRankBonus() {
    const int rank = _userController->GetState()->UpgradesData.CurrentLevel;
    const UpgradeRankModel* next = _upgradesController->GetRankModelByIndex(Checked::Add(rank, 1));
    // The line needs both a following rank to describe and a current row to buy from; otherwise
    // its node is switched off and the old text is left alone.
    const bool shown = next && _upgradesController->CurrentUpgradeModel();
    _rankBonus->GetNode().SetActive(shown);
    if (shown) {
        std::string text = _localeController->GetTranslation("upgrades_rank_bonus");
        text = StringExtensions::ReplaceAll(std::move(text), "{0}", std::to_string(next->HPValue));
        text = StringExtensions::ReplaceAll(std::move(text), "{1}", std::to_string(next->AttackValue));
        _rankBonus->Value =
            StringExtensions::ReplaceAll(std::move(text), "{2}", std::to_string(next->DefValue));
    }
}

void UpgradesWindow::UpdateLevels() {
    const int rank = _userController->GetState()->UpgradesData.CurrentLevel;
    // Rank 2 gives 2 * 30 = 60 here and 60 + 30 = 90 for the next label, unless the top rank
    // replaces that number with a translated word.
    _prevLevelText->Value = std::to_string(Checked::Multiply(rank, LevelsPerRank));
    _nextLevelText->Value =
        AtTopRank() ? _localeController->GetTranslation("upgrades_max")
                    : std::to_string(Checked::Add(Checked::Multiply(rank, LevelsPerRank), LevelsPerRank));
}

void UpgradesWindow::UpdateSlider() {
    const UpgradesData& data = _userController->GetState()->UpgradesData;
    // Taking off 3 counts level 1 in each of the three stats as nothing bought: levels 4, 3 and 2
    // make 9 - 3 = 6 purchases, and 6 / 30 fills 0.2 of the slider.
    const int bought =
        Checked::Subtract(Checked::Add(Checked::Add(data.AttackLevel, data.HpLevel), data.DefLevel), 3);
    _slider->SetValue(_levelChanged || AtTopRank() ? 1 : static_cast<float>(bought) / SliderSteps);
}

void UpgradesWindow::CardClicked(StatName stat) {
    const UpgradeModel* row = _upgradesController->CurrentUpgradeModel();
    if (!_canPress || !row) {
        return;
    }
    // The tap is reported before the limit and money are checked, so refused taps are recorded
    // too, with the cost, step and level from before any purchase.
    ActionsEventArguments tap = TabEvent("tap", MetaTabs::Upgrades, "stat_card");
    tap.int1 = row->Cost;
    tap.int2 = Checked::Truncate(GetStatValue(stat));
    tap.int3 = _upgradesController->GetStatLevel(stat);
    tap.str1 = engine::EnumName(stat);
    _actionsController->SendActionsEvent(std::move(tap));
    if (_upgradesController->IsMaxLevelIncreased(stat) || !_upgradesController->EnoughMoney()) {
        return;
    }

    _signalBus->Fire(TutorialSignal{"stat_upgraded"});
    // Read before IncreaseStatLevel so that the frame counts from the old value; the result of
    // that call is handed to the frame as the step to add.
    const float statValue = _statsController->GetAllStats().GetOr(stat);
    const auto newValue = static_cast<float>(_upgradesController->IncreaseStatLevel(stat));
    UpdateCards();
    UpdateSlider();
    ShowUpgradeFrame(stat, statValue, newValue);
    _canPress = false;
    _timer = _cooldownTime;
    _userController->SaveUserData();
}

float UpgradesWindow::GetStatValue(StatName stat) const {
    const UpgradeModel* row = _upgradesController->CurrentUpgradeModel();
    // Reads one column of the current row through a member pointer; with no row left the step is
    // 0.
    const auto step = [&](int UpgradeModel::* column) { return row ? static_cast<float>(row->*column) : 0; };
    switch (stat) {
        case StatName::Damage:
            return step(&UpgradeModel::AttackValue);
        case StatName::Health:
            return step(&UpgradeModel::HPValue);
        case StatName::Protection:
            return step(&UpgradeModel::DefValue);
        default:
            throw std::out_of_range("stat");
    }
}

void UpgradesWindow::ShowUpgradeFrame(StatName stat, float statValue, float newValue) {
    // Refs whose frame no longer exists are dropped from the front. If no frame is left the
    // purchase still stands and only its animation is skipped.
    while (!_framesPool.empty() && !_framesPool.front()) {
        _framesPool.pop_front();
    }
    if (_framesPool.empty()) {
        return;
    }
    UpgradeFrame& frame = *_framesPool.front();
    _framesPool.pop_front();
    frame.Completed.Subscribe(*this, &UpgradesWindow::HideFrame);
    frame.Show(stat, statValue, newValue);
}

void UpgradesWindow::HideFrame(UpgradeFrame& frame) {
    // ShowUpgradeFrame subscribes anew each time, so a subscription left in place would return the
    // frame to the pool twice after its next use. Frames go to the back, so the one returned
    // longest ago is reused first.
    frame.Completed.Unsubscribe(*this);
    _framesPool.emplace_back(frame);
}

void UpgradesWindow::OnMoneyChange(CurrencyData::Types, std::int64_t, std::int64_t) {
    UpdateCards();
}

engine::Task<> UpgradesWindow::UpdateRankDelay() {
    // With the flag up, UpdateCards marks the cards as maxed and UpdateSlider shows a full bar, so
    // the finished rank stays in view until the panel is shown. The flag has to drop before the
    // redraws below, or they would repeat that state.
    _levelChanged = true;
    SetCardsInteractable(false);
    co_await ShowRankUpPanelLater(*_viewManager);
    _levelChanged = false;
    UpdateSlider();
    UpdateCards();
    UpdateRank();
    // The redraw happens 1.3 after the rank change, and the cards are made interactable again only
    // at 1.3 + 1 = 2.3.
    co_await engine::Delay(RankUpUnlockDelay);
    SetCardsInteractable(true);
}

void UpgradesWindow::SetCardsInteractable(bool value) {
    for (const auto& card : _upgradeCards) {
        card->SetInteractable(value);
    }
}

bool UpgradesWindow::AtTopRank() const {
    return !_upgradesController->CurrentUpgradeModel();
}

engine::Node* UpgradesWindow::GetTutorialElement(std::string_view elementName) {
    if (elementName == "cards") {
        return &_upgradeCards.at(1)->GetNode();
    }
    if (elementName == "slider") {
        return &_slider->GetNode();
    }
    // An unknown name falls back to the window's own node, so the caller never gets null.
    return &GetNode();
}

}  // namespace moraine
