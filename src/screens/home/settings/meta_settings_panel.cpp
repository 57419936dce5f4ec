/*
 * Runs the settings panel: language choice, legal links and copying of the user id. OnCreate
 * subscribes the buttons and fills in the id, so Construct must come before it. A language choice
 * goes through ChangeLanguage, which loads the language first, then stores it, restyles the
 * buttons and translates the texts in the scene again. The note shown after copying lives in
 * _copiedSequence, which also tells CopyUserId whether one is still running.
 */
#include "screens/home/settings/meta_settings_panel.hpp"

#include "engine/assets/sprite.hpp"
#include "engine/platform/platform.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/register.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/tweens.hpp"
#include "foundation/settings.hpp"
#include "foundation/user/i_user_controller.hpp"
#include "foundation/user/user_data.hpp"
#include "online/locale/locale_controller.hpp"
#include "presentation/views/base_ui_controller.hpp"
#include "presentation/widgets/localize.hpp"

namespace moraine {

namespace tween = engine::tween;

namespace {

constexpr const char* English = "en";
constexpr const char* Japanese = "ja";
// How far the copied note climbs, in the local units of its node.
constexpr float CopiedRise = 50;

}  // namespace

ENGINE_REGISTER(MetaSettingsPanel, _terms, _privacy, _buttonLanguages, _buttonEng, _buttonJP, _selectedColor,
                _deselectedColor, _engImg, _jpImg, _jpIcon, _engIcon, _langIcon, _userId, _copyButton,
                _copiedText);

void MetaSettingsPanel::Construct(LocaleController& localeController, IUserController& userController,
                                  const Settings& settings, engine::Platform& platform) {
    _localeController = &localeController;
    _userController = &userController;
    _settings = &settings;
    _platform = &platform;
}

void MetaSettingsPanel::OnCreate() {
    _buttonLanguages->OnClick.Subscribe(*this, &MetaSettingsPanel::OnLanguagesClick);
    _buttonEng->OnClick.Subscribe(*this, [this] { ChangeLanguage(English); });
    _buttonJP->OnClick.Subscribe(*this, [this] { ChangeLanguage(Japanese); });
    _copyButton->OnClick.Subscribe(*this, &MetaSettingsPanel::CopyUserId);
    PrepareLink(*_privacy, _settings->PrivacyPolicyUrl);
    PrepareLink(*_terms, _settings->TermsUrl);
    // Read once, at creation: a later change of the id wouldn't show here, whereas CopyUserId
    // reads it anew at each tap.
    _userId->Value = _userController->User()->StatisticData.UserId;
}

void MetaSettingsPanel::PrepareLink(engine::Button& button, const std::string& url) {
    // A link without an address hides its button instead of opening nothing.
    button.GetNode().SetActive(!url.empty());
    // The address is captured by value, so the handler doesn't depend on the settings string
    // staying unchanged.
    button.OnClick.Subscribe(*this, [this, url] { _platform->OpenUrl(url); });
}

void MetaSettingsPanel::Show(bool value) {
    GetNode().SetActive(value);
    // Opening or closing the panel ends a copied note that is still in motion, so the next copy
    // can start a new one.
    _copiedSequence.Kill(true);
}

void MetaSettingsPanel::OnLanguagesClick() {
    _showed = !_showed;
    ShowLanguageList(_showed);
}

void MetaSettingsPanel::ShowLanguageList(bool shown) {
    _buttonEng->GetNode().SetActive(shown);
    _buttonJP->GetNode().SetActive(shown);
}

// The code is taken by value because the coroutine goes on using it after the load, when a
// caller's string may be gone.
engine::Task<> MetaSettingsPanel::ChangeLanguage(std::string code) {
    // If the load fails, the stored language, the buttons and the texts all stay as they were.
    if (!co_await _localeController->LoadLanguageAsync(code)) {
        co_return;
    }
    // This comes first because UpdateButtons reads the language back from the locale controller.
    UpdateLanguage(code);
    UpdateButtons();
    ShowLanguageList(false);
    LocalizeCurrent();
}

void MetaSettingsPanel::UpdateLanguage(const std::string& language) {
    // The choice is kept in three places: the user data, the running locale controller and the
    // device preferences.
    _userController->User()->SetCurrentLanguage(language);
    _localeController->CurrentLanguage = language;
    _platform->Prefs().SetString(UserData::LanguagePrefName, language);
}

void MetaSettingsPanel::UpdateButtons() {
    const auto code = _localeController->GetLanguageCode(_localeController->CurrentLanguage);
    // For a language that has no button here, the colours and the icon keep their last look.
    if (code != English && code != Japanese) {
        return;
    }
    const bool isEnglish = code == English;
    _engImg->Color = isEnglish ? _selectedColor : _deselectedColor;
    _jpImg->Color = isEnglish ? _deselectedColor : _selectedColor;
    _langIcon->Sprite = isEnglish ? _engIcon : _jpIcon;
}

void MetaSettingsPanel::LocalizeCurrent() {
    const engine::Node& root = engine::World::Current().Root();
    // The Localize texts are refreshed first, then each view gets to renew the terms it sets
    // itself.
    for (Localize* text : root.GetComponentsInChildren<Localize>(true)) {
        text->UpdateTranslationText();
    }
    for (BaseUIController* view : root.GetComponentsInChildren<BaseUIController>(true)) {
        view->TranslateTerms();
    }
}

void MetaSettingsPanel::CopyUserId() {
    // Taps during the animation are dropped, and the id isn't copied again until it ends.
    if (_copiedSequence.IsActive()) {
        return;
    }
    _platform->CopyToClipboard(_userController->User()->StatisticData.UserId);

    engine::Node& note = _copiedText->GetNode();
    _copiedText->Color.A = 0;
    // The note has to be placed before the sequence is built, because the end of its climb is
    // worked out from its local position: from a local y of -120 it rises to -70.
    note.SetWorldPosition(_userId->GetNode().WorldPosition());
    // The note fades in from 0 to 0.3, climbs from 0 to 1 and fades out from 0.7 to 1, so the
    // climb and the last fade end together.
    _copiedSequence = engine::Sequence(*this)
                          .Insert(0, tween::Fade(*_copiedText, 1, 0.3f))
                          .Insert(0, tween::LocalMoveY(note, note.LocalPosition().y + CopiedRise, 1))
                          .Insert(0.7f, tween::Fade(*_copiedText, 0, 0.3f));
}

}  // namespace moraine
