/*
 * Folds a strip of settings open and shut and drives the switches on it. A click on the gear
 * starts a height tween and a run of image fades; the gear takes no further click until the fades
 * are done, and the inner buttons are heard only after an opening has completed. A switch click
 * flips one value in the user state, tells the sound manager where sound or music is concerned,
 * then saves and repaints all three switches.
 */
#include "screens/hud/controls/karst_settings_button.hpp"

#include "engine/scene/register.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/tweens.hpp"
#include "foundation/user/moraine_user_controller.hpp"
#include "presentation/scenes/i_scene_manager.hpp"
#include "presentation/sound/sound_manager.hpp"
#include "presentation/views/i_view_manager.hpp"

namespace moraine {
namespace {

constexpr float FoldTime = 0.3f;
constexpr float FadeTime = 0.05f;
// The first image fades in at 0.15, half way through the fold, and the others follow 0.05 apart,
// so the fourth starts at 0.3.
constexpr float FirstFadeStart = 3 * FadeTime;
constexpr float HomeOffset = 50;

// Off is grey and, where the template gives one, a picture of its own, so that it differs by more than
// colour.
void ShowSwitch(const engine::Button& button, bool isOn, const engine::AssetPtr<engine::Sprite>& onSprite,
                const engine::AssetPtr<engine::Sprite>& offSprite) {
    engine::Image& image = *button.TargetGraphic;
    // Alpha is left out, since the fades of opening and closing own it.
    image.Color.R = image.Color.G = image.Color.B = isOn ? 1 : 0.5f;
    if (offSprite) {
        image.Sprite = isOn ? onSprite : offSprite;
    }
}

}  // namespace

ENGINE_REGISTER(KarstSettingsButton, _rectTransform, _button, _soundButton, _musicButton, _vibrationButton,
                _closeButton, _closeHeight, _openHeight, _showButtons, _soundOffSprite, _musicOffSprite,
                _vibrationOffSprite);

void KarstSettingsButton::Construct(MoraineUserController& userController, ISceneManager& sceneManager,
                                    SoundManager& soundManager, IViewManager& viewManager) {
    _userController = &userController;
    _sceneManager = &sceneManager;
    _soundManager = &soundManager;
    _viewManager = &viewManager;
}

void KarstSettingsButton::OnCreate() {
    BaseUIController::OnCreate();
    _button->OnClick.Subscribe(*this, &KarstSettingsButton::SettingsClick);
    OnOpenCheck(*_closeButton, &KarstSettingsButton::CloseClick);
    OnOpenCheck(*_soundButton, &KarstSettingsButton::SoundClick);
    OnOpenCheck(*_musicButton, &KarstSettingsButton::MusicClick);
    OnOpenCheck(*_vibrationButton, &KarstSettingsButton::VibrationClick);
    // The on pictures are read before `ShowSwitches`, which may replace them: read afterwards, the
    // off picture of a muted switch would be kept as its on picture.
    _soundOnSprite = _soundButton->TargetGraphic->Sprite;
    _musicOnSprite = _musicButton->TargetGraphic->Sprite;
    _vibrationOnSprite = _vibrationButton->TargetGraphic->Sprite;
    ShowSwitches();
    // Starts in the state that `Close` leads to: images unseen and deaf to taps, and the height at
    // its closed value.
    for (const auto& image : _showButtons) {
        image->Color.A = 0;
        image->RaycastTarget = false;
    }
    if (_sceneManager->CurrentSceneIsMeta()) {
        _rectTransform->Position.y -= HomeOffset;
    }
    _rectTransform->Size.y = static_cast<float>(_closeHeight);
}

// The button answers only while the panel is fully unfolded.
void KarstSettingsButton::OnOpenCheck(engine::Button& button, Click click) {
    button.OnClick.Subscribe(*this, [this, click] {
        // The flag is read at click time, so one subscription lasts through any number of folds.
        if (_readyToPressButtons) {
            (this->*click)();
        }
    });
}

void KarstSettingsButton::SettingsClick() {
    // Both go off before an animation starts, the flag to silence the inner buttons and the
    // raycast to keep the gear from being clicked during the fades. The end of an opening turns
    // both on again, the end of a closing just the gear.
    _readyToPressButtons = false;
    _button->TargetGraphic->RaycastTarget = false;
    // `_isOpen` still tells the state before this click; it is turned over after the choice.
    if (_isOpen) {
        Close();
    } else {
        Open();
    }
    _isOpen = !_isOpen;
}

void KarstSettingsButton::Open() {
    FoldTo(_openHeight);
    const engine::Sequence sequence(*this);
    float start = FirstFadeStart;
    for (const auto& image : _showButtons) {
        // Taps land on the image from here on, but `OnOpenCheck` drops them until the sequence
        // completes. With six images the last fade runs from 0.4 to 0.45, and that end, not the
        // fold's at 0.3, makes the buttons answer.
        image->RaycastTarget = true;
        sequence.Insert(start, engine::tween::Fade(*image, 1, FadeTime));
        start += FadeTime;
    }
    sequence.OnComplete([this] {
        _button->TargetGraphic->RaycastTarget = true;
        _readyToPressButtons = true;
    });
}

void KarstSettingsButton::Close() {
    FoldTo(_closeHeight);
    const engine::Sequence sequence(*this);
    for (const auto& image : _showButtons) {
        image->RaycastTarget = false;
        // All images fade together at the start, within the first sixth of the fold.
        sequence.Insert(0, engine::tween::Fade(*image, 0, FadeTime));
    }
    sequence.OnComplete([this] { _button->TargetGraphic->RaycastTarget = true; });
}

void KarstSettingsButton::FoldTo(int height) {
    // Starts from the height of the moment rather than from a fixed end.
    engine::tween::To(*_rectTransform, _rectTransform->Size.y, static_cast<float>(height), FoldTime);
}

void KarstSettingsButton::SoundClick() {
    MoraineUserData& state = *_userController->GetState();
    state.IsActiveSFX = !state.IsActiveSFX;
    _soundManager->SetSfxState(state.IsActiveSFX);
    SaveSwitches();
}

void KarstSettingsButton::MusicClick() {
    MoraineUserData& state = *_userController->GetState();
    state.IsActiveMusic = !state.IsActiveMusic;
    _soundManager->SetMusicState(state.IsActiveMusic);
    SaveSwitches();
}

void KarstSettingsButton::VibrationClick() {
    MoraineUserData& state = *_userController->GetState();
    // Unlike sound and music, no controller is told of the change here; it goes into the user data
    // alone.
    state.SetIsActiveVibration(!state.IsActiveVibration());
    SaveSwitches();
}

void KarstSettingsButton::CloseClick() {
    // Forced, or in a fight it would wait behind the battle window until there is nothing left to pause.
    if (!_viewManager->IsShowing(Window::KarstSettingsPanel)) {
        _viewManager->Show(Window::KarstSettingsPanel, {.BlockSwitchPanel = true, .ForceOpen = true});
    }
}

void KarstSettingsButton::SaveSwitches() {
    _userController->SaveUserData();
    ShowSwitches();
}

void KarstSettingsButton::ShowSwitches() {
    // Reads the user state and not the click, so the same method serves the first look in
    // `OnCreate` and each later change.
    const MoraineUserData& state = *_userController->GetState();
    ShowSwitch(*_soundButton, state.IsActiveSFX, _soundOnSprite, _soundOffSprite);
    ShowSwitch(*_musicButton, state.IsActiveMusic, _musicOnSprite, _musicOffSprite);
    ShowSwitch(*_vibrationButton, state.IsActiveVibration(), _vibrationOnSprite, _vibrationOffSprite);
}

}  // namespace moraine
