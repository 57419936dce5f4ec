#pragma once

#include <optional>

#include "engine/input/pointer.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class CanvasGroup;
class Selectable;
}  // namespace engine

namespace moraine {

class ITutorialPointerDownHandler {
public:
    virtual ~ITutorialPointerDownHandler() = default;
    virtual void OnPointerDown(const engine::PointerEventData& pointer) = 0;
};

class ITutorialPointerUpHandler {
public:
    virtual ~ITutorialPointerUpHandler() = default;
    virtual void OnPointerUp(const engine::PointerEventData& pointer) = 0;
};

class ITutorialPointerClickHandler {
public:
    virtual ~ITutorialPointerClickHandler() = default;
    virtual void OnPointerClick(const engine::PointerEventData& pointer) = 0;
};

// Relays pointer events to the tutorial pointer handlers on its node, and can put the node back after a drag.
class TutorialPointerHandler : public engine::Component,
                               public engine::IPointerDownHandler,
                               public engine::IPointerUpHandler,
                               public engine::IPointerClickHandler {
    ENGINE_COMPONENT(engine::Component);

public:
    void OnPointerDown(const engine::PointerEventData& pointer) override;
    void OnPointerUp(const engine::PointerEventData& pointer) override;
    void OnPointerClick(const engine::PointerEventData& pointer) override;

    // For an element's own controls to call. These ask no canvas group.
    void TutorialPointerDown(const engine::PointerEventData& pointer);
    void TutorialPointerUp(const engine::PointerEventData& pointer);
    void TutorialPointerClick(const engine::PointerEventData& pointer);

    // Back to where the node was at the first tutorial press.
    void ResetPosition();
    void EnableResetable(bool enable) { _resetable = enable; }

protected:
    void OnCreate() override;

private:
    bool IsGroupInteractable() const;

    engine::Ref<engine::CanvasGroup> _parentCanvasGroup;
    engine::Ref<ITutorialPointerDownHandler> _tutorialPointerDownHandler;
    engine::Ref<ITutorialPointerUpHandler> _tutorialPointerUpHandler;
    engine::Ref<ITutorialPointerClickHandler> _tutorialPointerClickHandler;
    std::optional<engine::Vec2> _startPos;
    bool _inMove = false;
    bool _resetable = false;
};

// Turns relayed presses into presses of the control on its node.
class TutorialPointerEventSender : public engine::Component,
                                   public ITutorialPointerDownHandler,
                                   public ITutorialPointerUpHandler {
    ENGINE_COMPONENT(engine::Component);

public:
    void OnPointerDown(const engine::PointerEventData& pointer) override;
    void OnPointerUp(const engine::PointerEventData& pointer) override;

protected:
    void OnCreate() override;

private:
    engine::Ref<engine::Selectable> _selectable;
};

}  // namespace moraine
