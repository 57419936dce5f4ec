/*
 * Draws one tab's button and remembers whether the tab is open and whether it is active. The
 * locked look and the active look are independent of each other: ShowLocked handles the first,
 * while Active and Disable handle the second by moving the icon up and down.
 */
#include "screens/home/tabs/bottom_panel_button.hpp"

#include <utility>

#include "engine/scene/node.hpp"
#include "engine/scene/register.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "screens/home/widgets/lock_component.hpp"

namespace moraine {

namespace {

constexpr float ActiveIconLift = 15;
constexpr float LockedIconAlpha = 0.8f;

}  // namespace

ENGINE_REGISTER(BottomPanelButton, _button, _icon, _text, _light, _notif, _lock, _imagesForGayScale);

void BottomPanelButton::Init(const MetaTabInfo& metaTabInfo, bool isOpen) {
    _metaTabInfo = metaTabInfo;
    _isOpen = isOpen;
    // An open tab keeps the look it already has; only a closed one is redrawn.
    if (!isOpen) {
        CloseIcon();
    }
}

void BottomPanelButton::CloseIcon() {
    ShowLocked(true);
}

void BottomPanelButton::OpenIcon() {
    _isOpen = true;
    ShowLocked(false);
}

void BottomPanelButton::ShowLocked(bool locked) {
    _icon->Color.A = locked ? LockedIconAlpha : 1;
    for (const auto& image : _imagesForGayScale) {
        image->Grey = locked;
    }
    _lock->SetState(!locked);
}

void BottomPanelButton::OpenIconAnimation() {
    // The lock is put back in its closed state so that the animation starts from there. Neither
    // call marks the tab as open.
    _lock->SetState(false);
    _lock->OpenAnimation();
}

void BottomPanelButton::Active() {
    _isActive = true;
    _light->SetActive(true);
    // The lift is added to the current position, so two calls without Disable between them would
    // raise the icon by 30 instead of 15.
    GetIconTransform().Position.y += ActiveIconLift;
    _text->GetNode().SetActive(true);
}

void BottomPanelButton::Disable() {
    // The icon is lowered only if Active raised it, which makes Disable harmless on a tab that was
    // never active or is disabled twice.
    if (std::exchange(_isActive, false)) {
        GetIconTransform().Position.y -= ActiveIconLift;
        _light->SetActive(false);
    }
    _text->GetNode().SetActive(false);
}

void BottomPanelButton::ActiveNotif(bool value) {
    _notif->SetActive(value);
}

engine::Node& BottomPanelButton::GetIconTransform() const {
    return _icon->GetNode();
}

}  // namespace moraine
