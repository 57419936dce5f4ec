/*
 * Runs the star page: a tap on a star passes the rating to the survey controller at once, and the
 * next button only moves on.
 */
#include "screens/survey/survey_rate_window.hpp"

#include "engine/assets/sprite.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/register.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "game/progression/survey_controller.hpp"

namespace moraine {

ENGINE_REGISTER(SurveyRateWindow, _buttons, _selectedImage, _unSelectedImage, _next);

void SurveyRateWindow::PrepareLinks() {
    SurveyPage::PrepareLinks();
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        // Filled in the order of _buttons, so that one index serves both lists.
        _images.emplace_back(_buttons[i]->GetNode().RequireComponent<engine::Image>());
        _buttons[i]->OnClick.Subscribe(*this, [this, i] { OnClick(static_cast<int>(i)); });
    }
    _next->OnClick.Subscribe(*this, &SurveyRateWindow::OnClickNext);
}

void SurveyRateWindow::OnClick(int index) {
    // Stars count from 1: index 2 sets 3 stars and lights images 0 to 2, and a later tap on index
    // 0 goes back to one.
    _surveyController->SetStar(index + 1);
    for (std::size_t j = 0; j < _images.size(); ++j) {
        _images[j]->Sprite = static_cast<int>(j) <= index ? _selectedImage : _unSelectedImage;
    }
}

void SurveyRateWindow::OnClickNext() {
    if (MoveOn()) {
        _surveyController->SendNext(_statName);
        ShowNext(Window::SurveyPositiveFeedback);
    }
}

}  // namespace moraine
