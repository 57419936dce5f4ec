/*
 * Shows one line of text in a bubble, or the text alone, with no portrait to load. ShowBubble
 * fills and places the node, while ShowBubbleAnim opens the text field sideways and HideBubbleAnim
 * closes it again. Both animations run under _seqId and kill the one before, so a quick change
 * from showing to hiding does not leave two of them on the same field.
 */
#include "tutorial/views/bubble_presenter_without_character.hpp"

#include "engine/core/random.hpp"
#include "engine/scene/register.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/tweens.hpp"
#include "online/locale/locale_controller.hpp"

namespace moraine {

using engine::Ease;
namespace tween = engine::tween;

ENGINE_REGISTER(BubblePresenterWithoutCharacter, _text, _textField, _graphics, _onlyTextColor);

void BubblePresenterWithoutCharacter::PrepareLinks() {
    BaseUIController::PrepareLinks();
    _seqId += "_" + engine::NewGuid();
}

void BubblePresenterWithoutCharacter::ShowBubble(engine::Vec2 position, const std::string& localeIdOrText,
                                                 bool useAnchors, bool onlyText, float onlyTextWidth) {
    _bubbleShown = true;
    std::string text;
    // Without a locale controller, or without a translation, the argument itself is shown.
    if (!_localeController || !_localeController->TryGetTranslation(localeIdOrText, text)) {
        text = localeIdOrText;
    }
    _text->Value = text;
    _text->Color.A = 0;
    GetNode().SetActive(true);
    if (onlyText) {
        for (const auto& graphic : _graphics) {
            graphic->SetActive(false);
        }
        // This replaces the whole colour, so alpha must be zeroed again for the fade-in below.
        _text->Color = _onlyTextColor.WithAlpha(0);
        GetNode().Size.x = onlyTextWidth;
    }
    ShowBubbleAnim();
    tween::Fade(*_text, 1, 0.5f);
    if (useAnchors) {
        GetNode().Position.y = position.y;
    } else {
        GetNode().SetWorldPosition(position);
    }
}

void BubblePresenterWithoutCharacter::ShowBubbleAnim() {
    tween::Kill(_seqId);
    engine::Node& field = _textField->GetNode();
    // Only the width starts at zero, so the field unfolds sideways.
    field.Scale.x = 0;
    _textField->Alpha = 0;
    engine::Sequence(*this)
        .Insert(0, tween::Scale(field, engine::Vec2(1), 0.25f).SetEase(Ease::OutBack))
        .Insert(0, tween::Fade(*_textField, 1, 0.15f))
        .SetId(_seqId);
}

engine::Task<> BubblePresenterWithoutCharacter::HideBubble() {
    _bubbleShown = false;
    co_await HideBubbleAnim();
}

engine::Task<> BubblePresenterWithoutCharacter::HideBubbleAnim() {
    tween::Kill(_seqId);
    engine::Node& field = _textField->GetNode();
    engine::Sequence(*this)
        .Insert(0, tween::Scale(field, engine::Vec2(0, field.Scale.y), 0.2f).SetEase(Ease::InBack))
        .Insert(0.1f, tween::Fade(*_textField, 0, 0.1f))
        .SetId(_seqId);
    // The fade starts at 0.1 and lasts 0.1, so it ends together with the scaling at 0.2 seconds.
    // The node stays active afterwards.
    co_await engine::Delay(0.2f);
}

}  // namespace moraine
