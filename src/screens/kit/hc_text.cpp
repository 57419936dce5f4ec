/*
 * Adds a fade to the show and hide animations of the base panel.
 */
#include "screens/kit/hc_text.hpp"

#include "engine/scene/register.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/tweens.hpp"

namespace moraine {

namespace {

constexpr float FadeTime = 0.3f;

}  // namespace

ENGINE_REGISTER(HCText, _text);

void HCText::SetText(const std::string& text) {
    _text->Value = text;
}

void HCText::MakeShowAnimation(engine::Sequence sequence) {
    // Set first, so that the fade starts from invisible whatever an earlier animation left.
    _canvasGroup->Alpha = 0;
    // Placed at time 0, to begin with the sequence instead of after what it already holds.
    sequence.Insert(0, engine::tween::Fade(*_canvasGroup, 1, FadeTime));
    BaseUIController::MakeShowAnimation(sequence);
}

void HCText::MakeHideAnimation(engine::Sequence sequence) {
    _canvasGroup->Alpha = 1;
    sequence.Insert(0, engine::tween::Fade(*_canvasGroup, 0, FadeTime));
    BaseUIController::MakeHideAnimation(sequence);
}

}  // namespace moraine
