#pragma once

#include "engine/core/ref.hpp"
#include "screens/survey/survey_page.hpp"

namespace engine {
class Button;
}  // namespace engine

namespace moraine {

// The questionnaire's first page: congratulations on the last location, and an invitation.
class SurveyStartWindow : public SurveyPage {
    ENGINE_COMPONENT(SurveyPage);

public:
    SurveyStartWindow() : SurveyPage("confgrats") {}

protected:
    void OnFirstFrame() override;

private:
    engine::Ref<engine::Button> _start;
};

// The last page: thanks, and a button that closes the questionnaire.
class SurveyDoneWindow : public SurveyPage {
    ENGINE_COMPONENT(SurveyPage);

public:
    SurveyDoneWindow() : SurveyPage("thanks") {}

protected:
    void PrepareLinks() override;

private:
    engine::Ref<engine::Button> _button;
};

}  // namespace moraine
