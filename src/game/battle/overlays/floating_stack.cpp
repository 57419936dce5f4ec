#include "game/battle/overlays/floating_stack.hpp"

#include <algorithm>
#include <vector>

#include "engine/scene/register.hpp"
#include "engine/ui/text.hpp"

namespace moraine {

ENGINE_REGISTER(FloatingStack, Gap);

std::optional<engine::Rect> FloatingStack::Drawn(const engine::Node& child) const {
    const engine::Affine toStack = GetNode().WorldTransform().Inverse();
    std::optional<engine::Rect> drawn;
    for (const engine::Text* text : child.GetComponentsInChildren<engine::Text>()) {
        if (text->Value.empty() || !text->IsEnabled() || !text->GetNode().IsActiveInHierarchy()) {
            continue;
        }
        const engine::Rect rect = toStack.Bounds(text->GetNode().WorldTransform().Bounds(text->TextBounds()));
        if (!drawn) {
            drawn = rect;
        } else {
            const engine::Vec2 min = glm::min(drawn->Min, rect.Min);
            drawn = engine::Rect{min, glm::max(drawn->Max(), rect.Max()) - min};
        }
    }
    return drawn;
}

void FloatingStack::LateUpdate() {
    std::vector<engine::Rect> newer;
    const auto& children = GetNode().Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        engine::Node& node = **child;
        if (!node.IsActiveSelf()) {
            continue;
        }
        std::optional<engine::Rect> drawn = Drawn(node);
        if (!drawn) {
            continue;
        }
        // Pushed up past one newer text, it may meet another that it had cleared: look again from the start.
        for (bool moved = true; moved;) {
            moved = false;
            for (const engine::Rect& other : newer) {
                const bool across = drawn->Min.x < other.Max().x && other.Min.x < drawn->Max().x;
                const bool meets = drawn->Min.y < other.Max().y + Gap && other.Min.y < drawn->Max().y;
                if (across && meets) {
                    const float rise = other.Max().y + Gap - drawn->Min.y;
                    node.Position.y += rise;
                    drawn->Min.y += rise;
                    moved = true;
                }
            }
        }
        newer.push_back(*drawn);
    }
}

}  // namespace moraine
