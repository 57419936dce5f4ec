/*
 * Gathers the world rectangles of what is shown and finds a vertical position that covers none of
 * them. A depth-first walk multiplies group alphas downwards and appends visible texts and
 * pictures to the caller's list. The search then tries a few heights, nearest first, and returns
 * the first that fits. Nothing is kept between calls.
 */
#include "tutorial/views/tutorial_clearance.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "presentation/views/view_manager.hpp"

namespace moraine::tutorial_clearance {

using engine::Rect;

namespace {

// Both limits apply to the element's alpha times its groups' alphas: at 0.8 in a group at 0.6,
// 0.48 counts for a text but not for a picture.
constexpr float Seen = 0.1f;
constexpr float Opaque = 0.5f;
constexpr float Backdrop = 0.9f;  // of the view's width and height
constexpr float Gap = 12;         // between a tutorial text and what it keeps clear of

// Both sides must be large, so a full-width banner of low height stays an obstacle.
bool CoversView(const Rect& rect, const Rect& view) {
    return rect.Size.x >= view.Size.x * Backdrop && rect.Size.y >= view.Size.y * Backdrop;
}

void Collect(const engine::Node& node, float alpha, const Rect& view, std::vector<Rect>& out,
             const engine::Node* skip) {
    if (!node.IsActiveInHierarchy() || &node == skip) {
        return;
    }
    if (const auto* group = node.GetComponent<engine::CanvasGroup>()) {
        // `alpha` is a copy, so a group dims its own branch and not its siblings.
        alpha *= group->Alpha;
    }
    if (alpha < Seen) {
        return;
    }
    if (const auto* text = node.GetComponent<engine::Text>();
        text && text->IsEnabled() && !text->Value.empty() && alpha * text->Color.A >= Seen) {
        out.push_back(node.WorldTransform().Bounds(text->TextBounds()));
    }
    if (const auto* image = node.GetComponent<engine::Image>();
        image && image->IsEnabled() && image->Sprite && alpha * image->Color.A >= Opaque) {
        // A backdrop is left out, but its children are still visited below.
        if (const Rect bounds = node.WorldBounds(); !CoversView(bounds, view)) {
            out.push_back(bounds);
        }
    }
    for (const auto& child : node.Children()) {
        Collect(*child, alpha, view, out, skip);
    }
}

// Only the height is tested, because candidates differ in y alone.
bool Inside(const Rect& rect, const Rect& area) {
    constexpr float Slack = 0.5f;
    return rect.Min.y >= area.Min.y - Slack && rect.Max().y <= area.Max().y + Slack;
}

}  // namespace

void CollectShown(const engine::Node& root, const Rect& view, std::vector<Rect>& out,
                  const engine::Node* skip) {
    Collect(root, 1, view, out, skip);
}

std::vector<Rect> OpenWindows(const ViewManager& viewManager, const Rect& view) {
    std::vector<Rect> shown;
    for (const Window window : viewManager.ListedWindows()) {
        if (const BaseUIController* controller = viewManager.Get(window)) {
            CollectShown(controller->GetNode(), view, shown);
        }
    }
    return shown;
}

// Strict comparisons let rectangles touch without overlapping.
bool Overlap(const Rect& a, const Rect& b) {
    return a.Min.x < b.Max().x && b.Min.x < a.Max().x && a.Min.y < b.Max().y && b.Min.y < a.Max().y;
}

// The best places lie where the wanted one already is, or just above or below an obstacle.
std::optional<Rect> FreePlace(const Rect& wanted, const std::vector<Rect>& obstacles, const Rect& area) {
    // For a wanted y of 100 and height 40, an obstacle from 90 to 130 offers 142 and 38; 142 is
    // nearer and is tried first.
    std::vector<float> candidates = {wanted.Min.y, area.Min.y + Gap, area.Max().y - Gap - wanted.Size.y};
    for (const Rect& obstacle : obstacles) {
        candidates.push_back(obstacle.Max().y + Gap);
        candidates.push_back(obstacle.Min.y - Gap - wanted.Size.y);
    }
    std::ranges::sort(candidates, {}, [&](float y) { return std::abs(y - wanted.Min.y); });
    for (const float y : candidates) {
        const Rect place{{wanted.Min.x, y}, wanted.Size};
        // A place beside one obstacle may lie on another, so each candidate is tested against the
        // whole list.
        if (Inside(place, area) &&
            std::ranges::none_of(obstacles, [&](const Rect& obstacle) { return Overlap(place, obstacle); })) {
            return place;
        }
    }
    return std::nullopt;
}

}  // namespace moraine::tutorial_clearance
