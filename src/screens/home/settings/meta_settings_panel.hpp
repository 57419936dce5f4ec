/*
 * Declares the settings panel, a plain component rather than a view, which its button shows and
 * hides through Show. It holds references to its widgets, the looks for a chosen and an unchosen
 * language, and pointers to services that it doesn't own and that must outlive it.
 */
#pragma once

#include <string>

#include "engine/animation/tween.hpp"
#include "engine/assets/asset.hpp"
#include "engine/core/geometry.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/task.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Button;
class Image;
class Platform;
class Text;
struct Sprite;
}  // namespace engine

namespace moraine {

class IUserController;
class LocaleController;
struct Settings;

// The language, the user id and the legal links. It drops down from the settings button.
class MetaSettingsPanel : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

public:
    void Construct(LocaleController& localeController, IUserController& userController,
                   const Settings& settings, engine::Platform& platform);
    void Show(bool value);

protected:
    void OnCreate() override;
    // The buttons are matched to the current language only at the first frame, not in OnCreate;
    // after that, ChangeLanguage does it.
    void OnFirstFrame() override { UpdateButtons(); }
    // Ends the note's animation with the panel, so that no tween goes on driving a text that is
    // being destroyed.
    void OnDestroy() override { _copiedSequence.Kill(true); }

private:
    void PrepareLink(engine::Button& button, const std::string& url);
    void OnLanguagesClick();
    void ShowLanguageList(bool shown);
    engine::Task<> ChangeLanguage(std::string code);
    void UpdateLanguage(const std::string& language);
    void UpdateButtons();
    // Static because it works on the whole current scene and not on this panel alone.
    static void LocalizeCurrent();
    void CopyUserId();

    engine::Ref<engine::Button> _terms;
    engine::Ref<engine::Button> _privacy;
    engine::Ref<engine::Button> _buttonLanguages;
    engine::Ref<engine::Button> _buttonEng;
    engine::Ref<engine::Button> _buttonJP;
    // These two colours mark the language buttons: the current language gets the first and the
    // other gets the second.
    engine::Color _selectedColor;
    engine::Color _deselectedColor;
    engine::Ref<engine::Image> _engImg;
    engine::Ref<engine::Image> _jpImg;
    engine::AssetPtr<engine::Sprite> _jpIcon;
    engine::AssetPtr<engine::Sprite> _engIcon;
    engine::Ref<engine::Image> _langIcon;
    engine::Ref<engine::Text> _userId;
    engine::Ref<engine::Button> _copyButton;
    engine::Ref<engine::Text> _copiedText;

    bool _showed = false;  // the language list
    // Active while a copied note is on screen. CopyUserId relies on that to ignore repeated taps.
    engine::Sequence _copiedSequence;

    LocaleController* _localeController = nullptr;
    IUserController* _userController = nullptr;
    const Settings* _settings = nullptr;
    engine::Platform* _platform = nullptr;
};

}  // namespace moraine
