/*
 * Moves the content by drags, by the wheel and by the speed left over from a drag, all through
 * `MoveBy`, which holds the limits. `OnDrag` moves at once and also adds up the frame's distance.
 * `LateUpdate` turns that sum into a velocity while dragging, and after the release lets the
 * velocity run down.
 */
#include "engine/ui/scroll_view.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/display_list.hpp"
#include "engine/scene/register.hpp"

namespace engine {

ENGINE_REGISTER(ScrollView, Content, Horizontal, Vertical);

namespace {
constexpr float WheelStep = 140;
constexpr float Friction = 4;
}  // namespace

void ScrollView::OnDrag(const PointerEventData& pointer) {
    const Camera& camera = Camera::Main();
    // Subtracting the converted origin cancels the camera's position and leaves a pure direction.
    const Vec2 inWorld = camera.ScreenToWorld(pointer.Delta) - camera.ScreenToWorld({0, 0});
    const Vec2 distance = GetNode().WorldTransform().Inverse().Direction(inWorld);
    _dragging = true;
    _draggedThisFrame += distance;
    MoveBy(distance);
}

void ScrollView::OnEndDrag(const PointerEventData&) {
    _dragging = false;
}

void ScrollView::OnScroll(const PointerEventData& pointer) {
    _velocity = {};
    // A view that scrolls only sideways takes both wheel axes as x, so a plain wheel works there
    // too.
    MoveBy((Vertical ? -pointer.ScrollDelta : Vec2(pointer.ScrollDelta.y - pointer.ScrollDelta.x, 0)) *
           WheelStep);
}

void ScrollView::OnDisable() {
    _dragging = false;
    _velocity = {};
}

void ScrollView::LateUpdate() {
    const float delta = Time::UnscaledDelta();
    if (!_dragging) {
        // The exponential makes the slowdown independent of the frame rate: after one second about
        // 2% of the speed is left.
        _velocity *= std::exp(-Friction * delta);
        MoveBy(_velocity * delta);
    } else if (delta > 0) {
        // Blending evens out jerky frames, and a finger that rests before lifting brings the speed
        // towards zero.
        _velocity = glm::mix(_velocity, _draggedThisFrame / delta, 0.4f);
    }
    _draggedThisFrame = {};
}

void ScrollView::Describe(Appearance& appearance) const {
    appearance.IsHitArea = true;
}

void ScrollView::MoveBy(Vec2 distance) {
    if (!Content) {
        return;
    }
    const Rect view = GetNode().LocalRect();
    const Rect content = Content->LocalTransform(view).Bounds(Content->LocalRect(view));
    if (Horizontal) {
        // With a view from 0 to 100 and content from 0 to 300, x may move between -200 and 0. For
        // content from 0 to 50 the bounds cross, and the outer `min` wins, which aligns the left
        // edges. The vertical case nests the other way, so there the top edges win.
        Content->Position.x +=
            std::min(std::max(distance.x, view.Max().x - content.Max().x), view.Min.x - content.Min.x);
    }
    if (Vertical) {
        Content->Position.y +=
            std::max(std::min(distance.y, view.Min.y - content.Min.y), view.Max().y - content.Max().y);
    }
}

}  // namespace engine
