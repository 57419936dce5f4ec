#pragma once

#include "engine/scene/component.hpp"

namespace engine {
class Text;
}  // namespace engine

namespace moraine {

class LocaleController;

// Writes the translation of a term into a text, by default the one on its own node.
class Localize : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

public:
    void Construct(LocaleController& localeController) { _localeController = &localeController; }

    const std::string& Term() const { return mTerm; }
    void SetTextMesh(engine::Text& textMesh);
    // An empty term keeps the old one.
    void SetTerm(const std::string& primary, bool updateText = true);
    void UpdateTranslationText();
    void DoLocalizeEditor(const std::string& text);

    bool LocalizeOnAwake = true;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    engine::Ref<engine::Text> _textMesh;
    std::string mTerm;
    bool _localizeOnEnable = false;
    LocaleController* _localeController = nullptr;
};

}  // namespace moraine
