/*
 * Gives the survey's pages their common steps: report the showing, let one move through, open the
 * next page.
 */
#include "screens/survey/survey_page.hpp"

#include <utility>

#include "engine/scene/register.hpp"
#include "game/progression/survey_controller.hpp"
#include "presentation/views/i_view_manager.hpp"

namespace moraine {

ENGINE_REGISTER(SurveyPage);

void SurveyPage::Construct(SurveyController& surveyController, IViewManager& viewManager) {
    _surveyController = &surveyController;
    _viewManager = &viewManager;
}

// Not a coroutine: the report goes out at the call itself, and the base's task is returned to the
// caller.
engine::Task<> SurveyPage::Show(std::any args, IWindowClosedCallbackReceiver* windowClosedCallbackReceiver,
                                Window window) {
    _surveyController->SendShow(_statName);
    return BaseUIController::Show(std::move(args), windowClosedCallbackReceiver, window);
}

bool SurveyPage::MoveOn() {
    // The exchange returns the old value, so the first call gives true and later ones false.
    return !std::exchange(_movedOn, true);
}

void SurveyPage::ShowNext(Window next) {
    _viewManager->Show(next, {.WithHideCurrent = true});
}

}  // namespace moraine
