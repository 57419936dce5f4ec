/*
 * Declares the folding strip, which gets its nodes, heights and off pictures from the template,
 * its on pictures from the buttons themselves and its services through `Construct`. Two flags
 * carry its state: one for the direction of the next fold, one for whether the inner buttons are
 * heard.
 */
#pragma once

#include <vector>

#include "engine/assets/asset.hpp"
#include "presentation/views/base_ui_controller.hpp"

namespace engine {
class Button;
class Image;
struct Sprite;
}  // namespace engine

namespace moraine {

class ISceneManager;
class IViewManager;
class MoraineUserController;
class SoundManager;

// The gear. It folds out into switches for sound, music and vibration, and the way to the pause window.
class KarstSettingsButton : public BaseUIController {
    ENGINE_COMPONENT(BaseUIController);

public:
    void Construct(MoraineUserController& userController, ISceneManager& sceneManager,
                   SoundManager& soundManager, IViewManager& viewManager);

protected:
    void OnCreate() override;

private:
    using Click = void (KarstSettingsButton::*)();

    // For the buttons inside the strip. The gear is subscribed directly, since it has to work
    // while the strip is folded.
    void OnOpenCheck(engine::Button& button, Click click);
    void SettingsClick();
    void Open();
    void Close();
    void FoldTo(int height);
    void SoundClick();
    void MusicClick();
    void VibrationClick();
    void CloseClick();
    void SaveSwitches();
    void ShowSwitches();

    engine::Ref<engine::Node> _rectTransform;
    engine::Ref<engine::Button> _button, _soundButton, _musicButton, _vibrationButton, _closeButton;
    int _closeHeight = 0;
    int _openHeight = 0;
    std::vector<engine::Ref<engine::Image>> _showButtons;
    engine::AssetPtr<engine::Sprite> _soundOffSprite, _musicOffSprite, _vibrationOffSprite;
    // Not registered for the template: `OnCreate` copies them from the buttons before it paints
    // any switch.
    engine::AssetPtr<engine::Sprite> _soundOnSprite, _musicOnSprite, _vibrationOnSprite;

    MoraineUserController* _userController = nullptr;
    ISceneManager* _sceneManager = nullptr;
    SoundManager* _soundManager = nullptr;
    IViewManager* _viewManager = nullptr;
    // Turns over as a fold begins, so it is already true while the strip is still opening;
    // `_readyToPressButtons` waits for the end.
    bool _isOpen = false;
    bool _readyToPressButtons = false;
};

}  // namespace moraine
