/*
 * Fills two texts from the progression controllers: the rank through TranslateTerms, the power
 * directly on creation.
 */
#include "screens/home/panels/meta_power_panel.hpp"

#include "engine/data/number_text.hpp"
#include "engine/scene/register.hpp"
#include "engine/ui/text.hpp"
#include "game/progression/stats_controller.hpp"
#include "game/progression/upgrades_controller.hpp"

namespace moraine {

ENGINE_REGISTER(MetaPowerPanel, _valueText, _rankText);

void MetaPowerPanel::Construct(StatsController& statsController, UpgradesController& upgradesController) {
    _statsController = &statsController;
    _upgradesController = &upgradesController;
}

void MetaPowerPanel::OnCreate() {
    BaseUIController::OnCreate();
    TranslateTerms();
    // Written only here, so a translation refresh renews the rank but leaves the power as it was
    // at creation.
    _valueText->Value = engine::FloatText(_statsController->GetPower());
}

void MetaPowerPanel::TranslateTerms() {
    _rankText->Value = _upgradesController->GetCurrentRank();
}

}  // namespace moraine
