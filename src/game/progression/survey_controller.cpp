/*
 * Decides on each arrival in the Meta scene whether to open the survey, and sends the survey's
 * events to the analytics. The decision rests on two flags in the user's state, and SurveyClosed
 * sets both so that the survey is not offered again.
 */
#include "game/progression/survey_controller.hpp"

#include "analytics/statistic_actions_controller.hpp"
#include "foundation/user/moraine_user_controller.hpp"
#include "presentation/scenes/i_scene_manager.hpp"
#include "presentation/views/i_view_manager.hpp"
#include "tutorial/tutorial_activity.hpp"

namespace moraine {

SurveyController::SurveyController(IViewManager& viewManager, ISceneManager& sceneManager,
                                   MoraineUserController& userController,
                                   StatisticActionsController& actionsController)
    : _viewManager(viewManager), _userController(userController), _actionsController(actionsController) {
    sceneManager.SceneShown.Subscribe(_subscriptions, [this](Scene scene) {
        if (scene == Scene::Meta) {
            CheckSurvey();
        }
    });
}

void SurveyController::CheckSurvey() {
    const MoraineUserData& user = *_userController.GetState();
    // All three must hold: not completed, asked for, and no tutorial running. A tutorial only
    // postpones the survey, since the flags stay as they are for the next check.
    if (!user.IsSurveyCompleted && user.GameData.NeedShowSurvey &&
        !TutorialActivity::Current().IsTutorialActive) {
        _viewManager.Show(Window::SurveyStartWindow, WindowOptions{.BlockSwitchPanel = true});
    }
}

void SurveyController::SurveyClosed() {
    MoraineUserData& user = *_userController.GetState();
    // Either flag alone would stop CheckSurvey; closing counts as completed whatever was answered,
    // and the save makes it last.
    user.IsSurveyCompleted = true;
    user.GameData.NeedShowSurvey = false;
    _userController.SaveUserData();
}

void SurveyController::Send(const std::string& action, const std::string& name, const std::string& text) {
    // The star rating goes out with every event, not only with the one for the rating step.
    _actionsController.SendActionsEvent(
        {.name1 = "questionnaire", .actionType = action, .name2 = name, .int1 = _star, .str1 = text});
}

}  // namespace moraine
