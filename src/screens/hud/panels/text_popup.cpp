/*
 * Shows texts in one label, either a timed series that rises and fades or a single still one. Both
 * ways end in HideAfter, which asks the view manager to hide the panel, so callers need not close
 * it.
 */
#include "screens/hud/panels/text_popup.hpp"

#include "analytics/external/i_vibration_controller.hpp"
#include "engine/scene/register.hpp"
#include "engine/ui/text.hpp"
#include "presentation/views/i_view_manager.hpp"

namespace moraine {
namespace {

constexpr float TextTime = 1.5f;
constexpr float Rise = 12;  // from so far below its place to so far above
constexpr float StillFontSize = 55;
constexpr engine::Vec2 StillSize{1033, 166};

}  // namespace

ENGINE_REGISTER(TextPopup, _text);

void TextPopup::Construct(IViewManager& viewManager, IVibrationController& vibrationController) {
    _viewManager = &viewManager;
    _vibrationController = &vibrationController;
}

void TextPopup::SetAnimatedTexts(const std::vector<std::string>& texts) {
    using engine::tween::Value;
    _vibrationController->VibrateEffect(VibrationEffect::SHORT_VIBRATION);
    const engine::Sequence sequence(*this);
    float start = 0;
    for (const std::string& text : texts) {
        // The text is copied into the callback, because the caller's list may be gone when its
        // turn comes.
        sequence.InsertCallback(start, [this, text] { _text->Value = text; })
            .Insert(start,
                    Value(*this, -Rise, Rise, TextTime, [this](float y) { _text->GetNode().Position.y = y; }))
            .Insert(start, Value(*this, 1, 0, TextTime, [this](float alpha) { _text->Color.A = alpha; }));
        // Three texts start at 0, 1.5 and 3 s, and the panel hides at 4.5 s.
        start += TextTime;
    }
    HideAfter(start);
}

// The task returned ends once the delay is over and the hide has been requested, so a caller can
// wait for it.
engine::Task<> TextPopup::SetText(std::string text, float yPos, float hideDelay) {
    GetNode().Position = {0, yPos};
    GetNode().Size = StillSize;
    _text->Value = std::move(text);
    _text->FontSize = StillFontSize;
    return HideAfter(hideDelay);
}

engine::Task<> TextPopup::HideAfter(float seconds) {
    co_await engine::Delay(seconds);
    _viewManager->Hide(UiPanel::TextPopup);
}

}  // namespace moraine
