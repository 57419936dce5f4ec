/*
 * Ties the survey window to the user's flags and to the analytics. The scene subscription calls
 * CheckSurvey, while the window's steps are reported through the three Send wrappers, which differ
 * only in the action name.
 */
#pragma once

#include <string>

#include "engine/core/scope.hpp"

namespace moraine {

class ISceneManager;
class IViewManager;
class MoraineUserController;
class StatisticActionsController;

// Opens the questionnaire at home once the last location is won, and reports its answers.
class SurveyController {
public:
    SurveyController(IViewManager& viewManager, ISceneManager& sceneManager,
                     MoraineUserController& userController, StatisticActionsController& actionsController);

    void CheckSurvey();
    void SendShow(const std::string& name, const std::string& text = {}) { Send("show", name, text); }
    void SendNext(const std::string& name, const std::string& text = {}) { Send("next", name, text); }
    void SendClose(const std::string& name, const std::string& text = {}) { Send("close", name, text); }
    // Sends nothing itself; the value is kept and goes out with each later event, so it has to be
    // set before the event that should carry it.
    void SetStar(int star) { _star = star; }
    void SurveyClosed();

private:
    void Send(const std::string& action, const std::string& name, const std::string& text);

    IViewManager& _viewManager;
    MoraineUserController& _userController;
    StatisticActionsController& _actionsController;
    // Stays 0 in the events until a rating is set.
    int _star = 0;
    engine::Scope _subscriptions;
};

}  // namespace moraine
