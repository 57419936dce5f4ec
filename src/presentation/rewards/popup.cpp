/*
 * Fills a small popup with a title and a description and opens it by scaling. Init leaves the node
 * at scale zero, and Show then grows it to one in 0.4 seconds, going slightly past full size
 * before settling.
 */
#include "presentation/rewards/popup.hpp"

#include "engine/animation/tween.hpp"
#include "engine/scene/register.hpp"
#include "engine/ui/text.hpp"

namespace moraine {

ENGINE_REGISTER(Popup, _title, _desc);
ENGINE_REGISTER(PopupPoser, _offset);

void Popup::Init(const std::string& title, const std::string& description) {
    _title->Value = title;
    _desc->Value = description;
    GetNode().Scale = engine::Vec2(0);
}

void Popup::Show() {
    GrowPopup(*this);
}

void GrowPopup(engine::Component& popup) {
    engine::tween::To(popup, popup.GetNode().Scale, engine::Vec2(1), 0.4f).SetEase(engine::Ease::OutBack);
}

}  // namespace moraine
