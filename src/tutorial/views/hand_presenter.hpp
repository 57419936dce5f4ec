#pragma once

#include <string>

#include "engine/animation/tween.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine

namespace moraine {

// The trail behind a dragging hand: a sprite that stretches from where the drag began.
class PointLine : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

public:
    // Stretches the trail towards `to`, its middle sliding to half way.
    engine::Sequence Move(engine::Vec2 to, float duration);

    engine::Ref<engine::SpriteRenderer> SpriteRenderer;

protected:
    void OnCreate() override;

private:
    engine::Vec2 _startSize{0};
};

// A hand that taps a target, or drags from one target to another: the template "TutorialHand".
class HandPresenter : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

public:
    void Init(engine::Camera& camera);
    void ShowHand(engine::Vec2 position, int rotation, int offset, engine::Vec2 pointerOffset, float scale,
                  bool mirror);
    void ShowHand(engine::Vec2 from, engine::Vec2 to, int rotationFrom, int rotationTo, int offsetFrom,
                  int offsetTo, engine::Vec2 pointerOffset1, engine::Vec2 pointerOffset2, float scale,
                  bool cameraScale, bool mirror);
    void SetFollowTo(engine::Node* target) { _followTo = target; }
    engine::Task<> HideHand();

    engine::Ref<PointLine> TutorPointLine;
    engine::Ref<engine::Node> HandContainer;
    engine::Ref<engine::Node> Hand;
    engine::Ref<engine::SpriteRenderer> HandRenderer;

private:
    void LateUpdate() override;

    static constexpr const char* _handAnimationID = "tutorialHandAnimation";
    std::string _uniqueId;
    engine::Camera* _camera = nullptr;
    engine::Ref<engine::Node> _followTo;
    engine::Vec2 _offset{0};
};

}  // namespace moraine
