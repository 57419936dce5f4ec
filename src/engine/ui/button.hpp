#pragma once

#include "engine/core/event.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"

namespace engine {

// Raises `OnClick` when a graphic on or below its node is tapped.
class Button : public Selectable, public IPointerClickHandler {
    ENGINE_COMPONENT(Selectable);

public:
    void OnPointerClick(const PointerEventData& pointer) override;

    Event<> OnClick;
    Ref<Image> TargetGraphic;  // by default the image on its own node
    AssetPtr<Sprite> PressedSprite;
    AssetPtr<Sprite> DisabledSprite;  // while its own `Interactable` is off
    float PressedScale = 0.95f;       // only of the look: the node's scale stays

protected:
    void OnCreate() override;

private:
    void LateUpdate() override;
    void Describe(Appearance& appearance) const override;

    AssetPtr<Sprite> _stateSprite;
};

}  // namespace engine
