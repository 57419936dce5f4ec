#pragma once

#include <string>

#include "presentation/views/base_ui_controller.hpp"

namespace moraine {

class IViewManager;
class SurveyController;

// A page of the questionnaire: it reports its showing, and leads on to the next page once.
class SurveyPage : public BaseUIController {
    ENGINE_COMPONENT(BaseUIController);

public:
    void Construct(SurveyController& surveyController, IViewManager& viewManager);

    using BaseUIController::Show;
    engine::Task<> Show(std::any args, IWindowClosedCallbackReceiver* windowClosedCallbackReceiver,
                        Window window) override;

protected:
    explicit SurveyPage(std::string statName) : _statName(std::move(statName)) {}
    // False when this page has already moved on, so a second tap does nothing.
    bool MoveOn();
    void ShowNext(Window next);

    std::string _statName;
    SurveyController* _surveyController = nullptr;
    IViewManager* _viewManager = nullptr;

private:
    bool _movedOn = false;
};

}  // namespace moraine
