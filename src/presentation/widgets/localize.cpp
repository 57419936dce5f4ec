/*
 * Looks a term up in the locale controller and writes the result into a text component. Creation,
 * enabling and SetTerm all lead to the same update, the first two each under its own flag.
 * Construct must have run before any of them updates.
 */
#include "presentation/widgets/localize.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/register.hpp"
#include "engine/ui/text.hpp"
#include "online/locale/locale_controller.hpp"

namespace moraine {

ENGINE_REGISTER(Localize, _textMesh, mTerm, LocalizeOnAwake, _localizeOnEnable);

void Localize::OnCreate() {
    if (LocalizeOnAwake) {
        UpdateTranslationText();
    }
}

void Localize::OnEnable() {
    if (_localizeOnEnable) {
        UpdateTranslationText();
    }
}

void Localize::SetTextMesh(engine::Text& textMesh) {
    _textMesh = textMesh;
}

void Localize::SetTerm(const std::string& primary, bool updateText) {
    if (!primary.empty()) {
        mTerm = primary;
    }
    // Runs for an empty term too, which then rewrites the translation of the old one.
    if (updateText) {
        UpdateTranslationText();
    }
}

void Localize::UpdateTranslationText() {
    DoLocalizeEditor(_localeController->GetTranslation(mTerm));
}

void Localize::DoLocalizeEditor(const std::string& text) {
    if (!_textMesh) {
        // Found once and then kept for later updates.
        _textMesh = GetComponent<engine::Text>();
    }
    if (_textMesh) {
        _textMesh->Value = text;
    } else {
        engine::Log::Warning("No text component found on " + GetNode().Path());
    }
}

}  // namespace moraine
