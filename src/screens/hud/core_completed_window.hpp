/*
 * Declares the window that closes a level, opened with a pair of flags of which the first says
 * whether the run was won. Its collaborators come in through Construct as references and are held
 * as plain pointers, so the window owns none of them and each must outlive it. The outcome picks
 * between two animations, and all the animation steps take the sequence they are to fill.
 */
#pragma once

#include <utility>

#include "presentation/views/base_ui_controller.hpp"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace moraine {

class ISceneManager;
class IVibrationController;
class IViewManager;
class LoaderController;
class LocaleController;
class LocationController;
class MoraineCoreSceneController;
class Localize;
class MoraineUserController;
class OpenIconsController;
class RewardController;
class SoundManager;
class UpgradesController;

// Ends a level: settles the run, shows the outcome and leads home. The argument's first flag is the win.
class CoreCompletedWindow : public BaseUIControllerOf<std::pair<bool, bool>> {
    ENGINE_COMPONENT(BaseUIController);

public:
    void Construct(MoraineUserController& userController, IVibrationController& vibrationController,
                   SoundManager& soundManager, IViewManager& viewManager, ISceneManager& sceneManager,
                   LocaleController& localeController, RewardController& rewardController,
                   LoaderController& loaderController, LocationController& locationController,
                   OpenIconsController& openIconsController, UpgradesController& upgradesController);

protected:
    void OnCreate() override;
    void OnDestroy() override;
    // Both flags are plain bools, so the compiler accepts them in either order; a caller has to
    // put the win first.
    void HandleArguments(const std::pair<bool, bool>& data) override;

private:
    void CompleteLocation();
    void ChooseAdvice();
    void PayRunGold();
    void ShowAnimation();
    void AnimateWin(engine::Sequence sequence);
    void AnimateLoss(engine::Sequence sequence);
    void AnimateReward(engine::Sequence sequence, float offset);
    // The list's values live only until the calling statement ends, so a callback that fires later
    // needs its own copy of a time.
    void VibrateAt(engine::Sequence sequence, std::initializer_list<float> times);
    void ContinueClick();

    engine::Ref<engine::Node> _winState, _loseState;
    engine::Ref<engine::CanvasGroup> _winTitle, _chapterObject, _loseTitle, _rewardTextObject, _rewardObject;
    engine::Ref<engine::Text> _completeText, _chapterText, _rewardValue;
    engine::Ref<engine::Button> _continueButton;
    engine::Ref<engine::CanvasGroup> _continueCanvasGroup;
    engine::Ref<Localize> _advice;
    bool _newRecord = false;

    // Null until set, so nothing that uses these pointers may run before Construct.
    MoraineUserController* _userController = nullptr;
    IVibrationController* _vibrationController = nullptr;
    SoundManager* _soundManager = nullptr;
    IViewManager* _viewManager = nullptr;
    ISceneManager* _sceneManager = nullptr;
    LocaleController* _localeController = nullptr;
    RewardController* _rewardController = nullptr;
    LoaderController* _loaderController = nullptr;
    LocationController* _locationController = nullptr;
    OpenIconsController* _openIconsController = nullptr;
    UpgradesController* _upgradesController = nullptr;
    engine::Ref<MoraineCoreSceneController> _coreScene;

    // Reads as a loss until the outcome is stored.
    bool _isWin = false;
};

}  // namespace moraine
