#pragma once

#include <string>

#include "engine/core/ref.hpp"
#include "screens/survey/survey_page.hpp"

namespace engine {
class Button;
class Image;
class InputField;
}  // namespace engine

namespace moraine {

// A page that asks for a written answer. Its send button stays grey until something is typed.
class SurveyFeedbackWindow : public SurveyPage {
    ENGINE_COMPONENT(SurveyPage);

public:
    void SetButtonActive(bool active);

protected:
    using SurveyPage::SurveyPage;
    void PrepareLinks() override;
    virtual void OnSend(const std::string& text) = 0;

private:
    engine::Ref<engine::InputField> _inputField;
    engine::Ref<engine::Button> _send;
    engine::Ref<engine::Image> _buttonImage;
    bool _isButtonActive = false;
};

// What the player enjoys.
class SurveyPositiveFeedbackWindow : public SurveyFeedbackWindow {
    ENGINE_COMPONENT(SurveyFeedbackWindow);

public:
    SurveyPositiveFeedbackWindow() : SurveyFeedbackWindow("enjoy") {}

private:
    void OnSend(const std::string& text) override;
};

// What the player would change. Sending it completes the questionnaire.
class SurveyNegativeFeedbackWindow : public SurveyFeedbackWindow {
    ENGINE_COMPONENT(SurveyFeedbackWindow);

public:
    SurveyNegativeFeedbackWindow() : SurveyFeedbackWindow("hate") {}

private:
    void OnSend(const std::string& text) override;
};

}  // namespace moraine
