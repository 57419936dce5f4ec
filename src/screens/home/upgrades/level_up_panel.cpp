/*
 * Fills the rank-up panel once, when it is created, and closes it at a press. OnCreate reads the
 * ranks and stats through the pointers from Construct, which must therefore run first, and then
 * starts AllowContinue. That coroutine sets _canContinue after a delay, and Update waits for this
 * flag before it accepts a press.
 */
#include "screens/home/upgrades/level_up_panel.hpp"

#include <fmt/format.h>

#include "engine/data/number_text.hpp"
#include "engine/scene/register.hpp"
#include "engine/ui/text.hpp"
#include "foundation/config/upgrades_model.hpp"
#include "foundation/user/moraine_user_controller.hpp"
#include "foundation/user/moraine_user_data.hpp"
#include "game/progression/upgrades_controller.hpp"
#include "presentation/input/input_manager.hpp"
#include "presentation/views/view_manager.hpp"

namespace moraine {

namespace {

// Keeps a press meant for the previous screen from closing the panel before it can be read.
constexpr float ContinueDelay = 1;

}  // namespace

ENGINE_REGISTER(LevelUpPanel, _oldRank, _newRank, _oldAttackText, _newAttackText, _bonusAttackText,
                _oldHPText, _newHPText, _bonusHPText, _oldDefText, _newDefText, _bonusDefText);

void LevelUpPanel::Construct(UpgradesController& upgradesController, ViewManager& viewManager,
                             MoraineUserController& userController) {
    _upgradesController = &upgradesController;
    _viewManager = &viewManager;
    _userController = &userController;
}

void LevelUpPanel::OnCreate() {
    BaseUIController::OnCreate();
    _oldRank->Value = _upgradesController->GetOldRank();
    _newRank->Value = _upgradesController->GetCurrentRank();

    const UpgradeRankModel* rank = _upgradesController->CurrentRankModel();
    const StatMap& base = _userController->GetState()->CharacterData.BaseStatsData;
    // The member pointer picks the rank's column, so one lambda serves all three stats.
    const auto show = [&](StatName stat, int UpgradeRankModel::* column, engine::Text& oldText,
                          engine::Text& newText, engine::Text& bonusText) {
        // Without a rank model the bonus is 0: old and new values are equal and the text reads +0.
        const int bonus = rank ? rank->*column : 0;
        const float value = base.GetOr(stat);
        // The base stats already include the bonus, so the old value is found by subtracting it. A
        // base of 25 with a bonus of 5 shows 20, 25 and +5.
        oldText.Value = engine::FloatText(value - static_cast<float>(bonus));
        newText.Value = engine::FloatText(value);
        bonusText.Value = fmt::format("+{}", bonus);
    };
    show(StatName::Damage, &UpgradeRankModel::AttackValue, *_oldAttackText, *_newAttackText,
         *_bonusAttackText);
    show(StatName::Health, &UpgradeRankModel::HPValue, *_oldHPText, *_newHPText, *_bonusHPText);
    show(StatName::Protection, &UpgradeRankModel::DefValue, *_oldDefText, *_newDefText, *_bonusDefText);
    // Not awaited: OnCreate returns while the delay is still running.
    AllowContinue();
}

engine::Task<> LevelUpPanel::AllowContinue() {
    co_await engine::Delay(ContinueDelay);
    _canContinue = true;
}

void LevelUpPanel::Update() {
    if (_canContinue && InputManager::GetMouseButtonDown(0)) {
        // Cleared before hiding, so that further presses while the panel goes away don't hide it
        // again.
        _canContinue = false;
        ContinueClick();
    }
}

void LevelUpPanel::ContinueClick() {
    _viewManager->Hide(UiPanel::LevelUpPanel);
}

}  // namespace moraine
