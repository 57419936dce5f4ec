/*
 * Wires the single button of the survey's first page and of its last, each guarded by MoveOn
 * against a second tap.
 */
#include "screens/survey/survey_start_window.hpp"

#include "engine/scene/register.hpp"
#include "engine/ui/button.hpp"
#include "game/progression/survey_controller.hpp"
#include "presentation/views/i_view_manager.hpp"

namespace moraine {

ENGINE_REGISTER(SurveyStartWindow, _start);
ENGINE_REGISTER(SurveyDoneWindow, _button);

void SurveyStartWindow::OnFirstFrame() {
    _start->OnClick.Subscribe(*this, [this] {
        if (MoveOn()) {
            _surveyController->SendNext(_statName);
            ShowNext(Window::SurveyRateWindow);
        }
    });
}

void SurveyDoneWindow::PrepareLinks() {
    SurveyPage::PrepareLinks();
    _button->OnClick.Subscribe(*this, [this] {
        if (MoveOn()) {
            // No page follows, so this reports a close and hides the window in place of SendNext
            // and ShowNext.
            _surveyController->SendClose(_statName);
            _viewManager->HideActiveWindow();
        }
    });
}

}  // namespace moraine
