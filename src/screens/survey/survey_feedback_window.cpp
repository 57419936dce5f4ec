/*
 * Takes a written answer and passes it on once. Typing switches the send button through
 * SetButtonActive, and a click then reaches the subclass's OnSend, which reports the text and
 * opens the next page.
 */
#include "screens/survey/survey_feedback_window.hpp"

#include "engine/scene/node.hpp"
#include "engine/scene/register.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "game/progression/survey_controller.hpp"

namespace moraine {

ENGINE_REGISTER(SurveyFeedbackWindow, _inputField, _send);
ENGINE_REGISTER(SurveyPositiveFeedbackWindow);
ENGINE_REGISTER(SurveyNegativeFeedbackWindow);

void SurveyFeedbackWindow::PrepareLinks() {
    SurveyPage::PrepareLinks();
    _buttonImage = _send->GetNode().RequireComponent<engine::Image>();
    _send->OnClick.Subscribe(*this, [this] {
        // SetButtonActive only greys the image, so this flag is what holds back an empty answer.
        if (_isButtonActive) {
            OnSend(_inputField->Value());
        }
    });
    _inputField->OnValueChanged.Subscribe(
        *this, [this](const std::string& text) { SetButtonActive(!text.empty()); });
    // Set to true first, since SetButtonActive returns early when nothing changes and would leave
    // the image ungreyed.
    _isButtonActive = true;
    SetButtonActive(false);
}

void SurveyFeedbackWindow::SetButtonActive(bool active) {
    if (active == _isButtonActive) {
        return;
    }
    _isButtonActive = active;
    _buttonImage->Grey = !active;
}

void SurveyPositiveFeedbackWindow::OnSend(const std::string& text) {
    if (MoveOn()) {
        _surveyController->SendNext(_statName, text);
        ShowNext(Window::SurveyNegativeFeedback);
    }
}

void SurveyNegativeFeedbackWindow::OnSend(const std::string& text) {
    if (MoveOn()) {
        _surveyController->SendNext(_statName, text);
        _surveyController->SurveyClosed();
        ShowNext(Window::SurveyDone);
    }
}

}  // namespace moraine
