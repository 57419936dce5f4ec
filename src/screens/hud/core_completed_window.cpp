/*
 * Shows how a level ended, pays the run's gold and takes the player home. The first flag of the
 * argument decides between win and loss, and `HandleArguments` does the rest in one go: it clears
 * the saved run, reports the result, moves the location on or picks an advice, schedules the
 * animation, pays and saves. The payment does not wait for the animation, which only governs what
 * is seen and when the continue button starts to answer.
 */
#include "screens/hud/core_completed_window.hpp"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "analytics/external/i_vibration_controller.hpp"
#include "engine/scene/register.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/layout_element.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/tweens.hpp"
#include "foundation/config/locations_model.hpp"
#include "foundation/user/moraine_user_controller.hpp"
#include "foundation/utils/checked_numbers.hpp"
#include "game/battle/model/moraine_level_data.hpp"
#include "game/board/game_play_controller.hpp"
#include "game/board/moraine_core_scene_controller.hpp"
#include "game/progression/location_controller.hpp"
#include "game/progression/open_icons_controller.hpp"
#include "game/progression/reward_controller.hpp"
#include "game/progression/upgrades_controller.hpp"
#include "online/locale/locale_controller.hpp"
#include "presentation/rewards/reward_reveal.hpp"
#include "presentation/scenes/i_scene_manager.hpp"
#include "presentation/sound/sound_manager.hpp"
#include "presentation/widgets/localize.hpp"
#include "presentation/widgets/ready_to_use_animations.hpp"
#include "screens/hud/level_exit.hpp"

namespace moraine {
namespace {

constexpr float PopTime = 0.15f;
constexpr float TitleScale = 0.8f;  // where a title lands before it bounces
constexpr float NewRecordOffset = 0.2f;
// After a defeat: the way to a stronger hero, or, while home has no upgrade to offer, the way to play better.
constexpr const char* UpgradeAdvice = "level_end_advice";
constexpr const char* PlayAdvice = "level_end_advice_play";

// A canvas group or a text drops onto the screen.
template <class View>
void PopIn(engine::Sequence sequence, float time, View& view, float endScale) {
    // The double size is set at once, not at `time`; the tween then shrinks the view to
    // `endScale`. Alpha is not reset here, so the fade shows only on a view that starts out
    // transparent.
    view.GetNode().Scale = engine::Vec2(2);
    sequence.Insert(time, engine::tween::Fade(view, 1, PopTime))
        .Insert(time, engine::tween::Scale(view.GetNode(), endScale, PopTime));
}

void Bounce(engine::Sequence sequence, float time, engine::Component& view) {
    // A title that `PopIn` has left at 0.8 depends on this step to reach its full size.
    sequence.Insert(time, ReadyToUseAnimations::DoBounceInSequence(view.GetNode(), engine::Vec2(1.2f),
                                                                   engine::Vec2(1), 0.16f, 0.1f));
}

}  // namespace

ENGINE_REGISTER(CoreCompletedWindow, _winState, _loseState, _winTitle, _chapterObject, _loseTitle,
                _rewardTextObject, _rewardObject, _completeText, _chapterText, _rewardValue, _continueButton,
                _continueCanvasGroup, _advice, _newRecord);

void CoreCompletedWindow::Construct(MoraineUserController& userController,
                                    IVibrationController& vibrationController, SoundManager& soundManager,
                                    IViewManager& viewManager, ISceneManager& sceneManager,
                                    LocaleController& localeController, RewardController& rewardController,
                                    LoaderController& loaderController,
                                    LocationController& locationController,
                                    OpenIconsController& openIconsController,
                                    UpgradesController& upgradesController) {
    _userController = &userController;
    _vibrationController = &vibrationController;
    _soundManager = &soundManager;
    _viewManager = &viewManager;
    _sceneManager = &sceneManager;
    _localeController = &localeController;
    _rewardController = &rewardController;
    _loaderController = &loaderController;
    _locationController = &locationController;
    _openIconsController = &openIconsController;
    _upgradesController = &upgradesController;
    _coreScene = sceneManager.GetSceneController<MoraineCoreSceneController>();
}

void CoreCompletedWindow::OnCreate() {
    BaseUIController::OnCreate();
    _continueButton->OnClick.Subscribe(*this, &CoreCompletedWindow::ContinueClick);
}

void CoreCompletedWindow::OnDestroy() {
    // Names the same source under which `PayRunGold` applies the reward.
    _rewardController->ReleaseReward(RewardSource::REWARD_WINDOW);
}

void CoreCompletedWindow::HandleArguments(const std::pair<bool, bool>& data) {
    Argument = data;
    _isWin = data.first;
    MoraineUserData& state = *_userController->GetState();
    // The run is over, so neither it nor its dice may be picked up again; the save at the end of
    // this method makes that last.
    state.SavedRun.reset();
    state.DiceData.reset();
    // Before the player moves on, so that the statistic names the place that the level was played from.
    _coreScene->GamePlayController().SendStata(_isWin ? "win" : "lose", 0, "");
    (_isWin ? _winState : _loseState)->SetActive(true);
    if (_isWin) {
        CompleteLocation();
    } else {
        ChooseAdvice();
    }
    ShowAnimation();
    PayRunGold();
    // Comes after the run is cleared, a won location is passed and the gold is applied, so that
    // one save covers them all.
    _userController->SaveUserData();
}

void CoreCompletedWindow::CompleteLocation() {
    UserGameData& gameData = _userController->GetState()->GameData;
    // Asked before `NextLocation` below, which moves the player on and could change the answer.
    if (gameData.UserOnLastLocation()) {
        gameData.NeedShowSurvey = true;
    }
    const LocationModel* location = _locationController->CurrentLocationModel();
    // Without a location model the index in the user data stands in. Players count from 1, so
    // index 4 is shown as 5, and the text is made before `NextLocation` so that it names the
    // chapter just won.
    const int index = location ? location->Index : gameData.CurrentLocationIndex;
    _chapterText->Value = fmt::format("{} {}", _localeController->GetTranslation("Location_text"), index + 1);
    _locationController->NextLocation();
}

// Names only what the player can do at home: the Upgrades tab opens from a later location on, and past the
// top rank there is nothing to buy.
void CoreCompletedWindow::ChooseAdvice() {
    const bool canUpgrade = _openIconsController->IsOpenAtHome(MetaTabs::Upgrades) &&
                            _upgradesController->CurrentUpgradeModel() != nullptr;
    _advice->SetTerm(canUpgrade ? UpgradeAdvice : PlayAdvice);
}

void CoreCompletedWindow::PayRunGold() {
    // Events can cost more than the run has earned.
    const std::int64_t balance =
        _userController->GetState()->UserCurrencyData.GetValue(CurrencyData::Types::Hard);
    // A negative result is limited to what the player owns: with a balance of 30, earnings of -50
    // become max(-50, -30) = -30, while 120 passes unchanged. The comparison is made in 64 bits,
    // and `Narrow` then brings the result to the `int` that the reward takes.
    const auto gold = Checked::Narrow<int>(std::max<std::int64_t>(
        _coreScene->MoraineLevelData().LevelState.EarnMetaValue(), Checked::Negate(balance)));
    _rewardValue->Value = std::to_string(gold);
    // The number can change the width of the text, so the layout is rebuilt after the value is
    // set.
    engine::RebuildLayout(_rewardObject->GetNode());
    _rewardController->ApplyReward(RewardModel(std::make_shared<GoldReward>(gold)),
                                   RewardSource::REWARD_WINDOW);
}

void CoreCompletedWindow::ShowAnimation() {
    _soundManager->StopSoundsByType(AudioMixerType::Music);
    // The helpers take the sequence by value and add to this one timeline, so all their times
    // count from the same start.
    const engine::Sequence sequence(*this);
    sequence.InsertCallback(
        0, [this] { _soundManager->Play(_isWin ? AudioClipType::win : AudioClipType::lose); });
    if (_isWin) {
        AnimateWin(sequence);
    } else {
        AnimateLoss(sequence);
    }
    // On a defeat where the template has `_newRecord`, the reward comes 0.2 later, its text at
    // 0.75 instead of 0.55.
    AnimateReward(sequence, !_isWin && _newRecord ? NewRecordOffset : 0);
}

// Each bounce starts as its pop ends, 0 + 0.15 for the title and 0.2 + 0.15 for the chapter. The
// vibrations fall on the three landings, the last being that of `_completeText` at 0.4 + 0.15 =
// 0.55, just as the reward text sets in.
void CoreCompletedWindow::AnimateWin(engine::Sequence sequence) {
    PopIn(sequence, 0, *_winTitle, TitleScale);
    Bounce(sequence, 0.15f, *_winTitle);
    PopIn(sequence, 0.2f, *_chapterObject, TitleScale);
    Bounce(sequence, 0.35f, *_chapterObject);
    PopIn(sequence, 0.4f, *_completeText, 1);
    VibrateAt(sequence, {0.15f, 0.35f, 0.55f});
}

// There is one title to land, at 0.15, yet the vibrations go on in steps of 0.2 up to 0.75, the
// moment when a reward moved by `NewRecordOffset` begins.
void CoreCompletedWindow::AnimateLoss(engine::Sequence sequence) {
    PopIn(sequence, 0, *_loseTitle, TitleScale);
    Bounce(sequence, 0.15f, *_loseTitle);
    VibrateAt(sequence, {0.15f, 0.35f, 0.55f, 0.75f});
}

void CoreCompletedWindow::AnimateReward(engine::Sequence sequence, float offset) {
    PopIn(sequence, offset + 0.55f, *_rewardTextObject, 1);
    PopIn(sequence, offset + 0.7f, *_rewardObject, 1);
    Bounce(sequence, offset + 0.7f, *_rewardObject);
    PopIn(sequence, offset + 0.9f, *_continueCanvasGroup, 1);
    // Shares its time with the button's pop, so clicks count from 0.9, or 1.1 with the offset,
    // while the button is still fading in.
    AnswerFrom(sequence, offset + 0.9f, *_continueCanvasGroup);
    // These are the landings of the reward text, the reward and the button: 0.55, 0.7 and 0.9,
    // each plus `PopTime`. A change to a start time above needs the same change here.
    VibrateAt(sequence, {offset + 0.7f, offset + 0.85f, offset + 1.05f});
}

void CoreCompletedWindow::VibrateAt(engine::Sequence sequence, std::initializer_list<float> times) {
    // The list is read before the method returns and each callback keeps only `this`, so a braced
    // list that lives just for the call is enough.
    for (const float time : times) {
        sequence.InsertCallback(
            time, [this] { _vibrationController->VibrateEffect(VibrationEffect::SHORT_VIBRATION); });
    }
}

// The button answers once the reward has come in (`AnswerFrom`), and then only once, even to two clicks in
// one frame.
void CoreCompletedWindow::ContinueClick() {
    if (std::exchange(_continueCanvasGroup->Interactable, false)) {
        ReturnHome(*_viewManager, *_loaderController, *_sceneManager);
    }
}

}  // namespace moraine
