/*
 * Runs one reusable status text. Init fills it in while transparent, PlayAppearAnimation makes it
 * visible, and both that animation and Dismiss end in Hide. IsActive is true from Init to Hide,
 * the fading included.
 */
#include "game/battle/overlays/status_item.hpp"

#include "engine/animation/tween.hpp"
#include "engine/scene/register.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout_element.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/tweens.hpp"

namespace moraine {

ENGINE_REGISTER(StatusItem, _text, _canvasGroup, _arrowUp, _arrowDown);

namespace {
constexpr float Rise = 50;
constexpr float RiseTime = 0.75f;
constexpr float HoldTime = 0.45f;
constexpr float FadeTime = 0.2f;
}  // namespace

void StatusItem::Init(std::string text, engine::Color color, bool showArrow, float value) {
    IsActive = true;
    _canvasGroup->Alpha = 0;
    _text->Value = std::move(text);
    _text->Color = _arrowUp->Color = _arrowDown->Color = color;
    // At most one arrow shows; a value of 0 counts as a rise.
    _arrowUp->GetNode().SetActive(showArrow && value >= 0);
    _arrowDown->GetNode().SetActive(showArrow && value < 0);
    GetNode().SetAsLastSibling();
    GetNode().SetActive(true);
    // Done once the text and the arrows are set, as both change the room the item needs.
    engine::RebuildLayout(GetNode());
}

void StatusItem::PlayAppearAnimation() {
    using namespace engine;
    // The last showing left the item up to 50 units higher.
    GetNode().SetLocalPosition(Vec2(0));
    _canvasGroup->Alpha = 0;
    // Rises for 0.75 s, visible after 0.2 s, holds for 0.45 s and fades for 0.2 s: 1.4 s in all.
    Sequence(*this)
        .Append(tween::LocalMoveY(GetNode(), Rise, RiseTime).SetEase(Ease::OutQuad))
        .Join(tween::Fade(*_canvasGroup, 1, FadeTime))
        .AppendInterval(HoldTime)
        .Append(tween::Fade(*_canvasGroup, 0, FadeTime))
        .OnComplete([this] { Hide(); });
}

void StatusItem::Dismiss() {
    using namespace engine;
    if (!IsActive) {
        return;
    }
    // Stops the rise where it is; the fade then starts from the present alpha.
    tween::Kill(*this);
    Sequence(*this).Append(tween::Fade(*_canvasGroup, 0, FadeTime)).OnComplete([this] { Hide(); });
}

void StatusItem::Hide() {
    IsActive = false;
    _canvasGroup->Alpha = 0;
    GetNode().SetActive(false);
}

}  // namespace moraine
