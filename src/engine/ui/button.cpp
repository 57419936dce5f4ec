/*
 * Raises `OnClick` for clicks while interactable, and shows the button's state in two ways:
 * `LateUpdate` swaps the image's override sprite, and `Describe` shrinks the look while pressed.
 */
#include "engine/ui/button.hpp"

#include "engine/render/display_list.hpp"
#include "engine/scene/register.hpp"

namespace engine {

ENGINE_REGISTER(Button, TargetGraphic, PressedSprite, DisabledSprite, PressedScale);

void Button::OnCreate() {
    if (!TargetGraphic) {
        TargetGraphic = GetComponent<Image>();
    }
}

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) {
        OnClick.Raise();
    }
}

// Only a change of state touches the image, so that others can override its sprite in between.
void Button::LateUpdate() {
    // Disabled wins over pressed, and null gives the image its own sprite back.
    const AssetPtr<Sprite> sprite = !Interactable ? DisabledSprite : IsPressed() ? PressedSprite : nullptr;
    if (sprite != _stateSprite && TargetGraphic) {
        _stateSprite = sprite;
        TargetGraphic->OverrideSprite = sprite;
    }
}

void Button::Describe(Appearance& appearance) const {
    if (IsPressed() && appearance.ForDrawing) {
        // The shift keeps the centre in place: at 100 with scale 0.95, 5 + 95 is 100 again.
        const Vec2 centre = appearance.Area.Centre();
        appearance.ToWorld =
            appearance.ToWorld * Affine::From(centre * (1 - PressedScale), 0, Vec2(PressedScale));
    }
}

}  // namespace engine
