/*
 * Keeps a list of the active floating texts in order of activation and, late in each frame,
 * separates those that overlap. Texts enter and leave the list through OnEnable and OnDisable;
 * FloatingStack walks it from the newest, which stays put, and lifts each older one clear of those
 * already placed.
 */
#include "game/battle/overlays/floating_stack.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/runtime.hpp"
#include "engine/scene/register.hpp"
#include "engine/ui/text.hpp"

namespace moraine {

ENGINE_REGISTER(FloatingText);
ENGINE_REGISTER(FloatingStack, Gap);

namespace {

struct ShownTexts {
    std::vector<engine::Ref<FloatingText>> Texts;  // the oldest first
};

std::vector<engine::Ref<FloatingText>>& Shown() {
    return engine::PerGame<ShownTexts>().Texts;
}

}  // namespace

void FloatingText::OnEnable() {
    // Erased first, so a text is never listed twice and goes to the newest end.
    std::erase(Shown(), this);
    Shown().emplace_back(*this);
}

void FloatingText::OnDisable() {
    std::erase(Shown(), this);
}

// The box around all the enabled, non-empty texts below this node, in world units.
std::optional<engine::Rect> FloatingText::Drawn() const {
    std::optional<engine::Rect> drawn;
    for (const engine::Text* text : GetNode().GetComponentsInChildren<engine::Text>()) {
        if (text->Value.empty() || !text->IsEnabled()) {
            continue;
        }
        const engine::Rect rect = text->GetNode().WorldTransform().Bounds(text->TextBounds());
        const engine::Vec2 min = drawn ? glm::min(drawn->Min, rect.Min) : rect.Min;
        const engine::Vec2 max = drawn ? glm::max(drawn->Max(), rect.Max()) : rect.Max();
        drawn = engine::Rect{min, max - min};
    }
    return drawn;
}

void FloatingStack::LateUpdate() {
    // Drops references to destroyed texts, since the loop below dereferences each entry.
    std::erase_if(Shown(), [](const auto& text) { return !text; });
    std::vector<engine::Rect> newer;
    for (auto shown = Shown().rbegin(); shown != Shown().rend(); ++shown) {
        FloatingText& text = **shown;
        std::optional<engine::Rect> drawn = text.Drawn();
        if (!drawn || !text.GetNode().IsActiveInHierarchy()) {
            continue;
        }
        // Pushed up past one newer text, it may meet another that it had cleared: look again from the start.
        for (bool moved = true; moved;) {
            moved = false;
            for (const engine::Rect& other : newer) {
                const bool across = drawn->Min.x < other.Max().x && other.Min.x < drawn->Max().x;
                // The gap is kept only above the newer text; an older one lying below it may come
                // close enough to touch.
                const bool meets = drawn->Min.y < other.Max().y + Gap && other.Min.y < drawn->Max().y;
                if (across && meets) {
                    // With the newer text reaching up to 120, a gap of 4 and this one starting at
                    // 110, the rise is 14 and it then starts at 124, just clear.
                    const float rise = other.Max().y + Gap - drawn->Min.y;
                    engine::Node& node = text.GetNode();
                    // The rise is in world units but Position is local to the parent, hence the
                    // division by the parent's scale.
                    node.Position.y += rise / (node.Parent() ? node.Parent()->WorldScale().y : 1);
                    drawn->Min.y += rise;
                    moved = true;
                }
            }
        }
        // Stored after all the pushes, so still older texts are held clear of the final place.
        newer.push_back(*drawn);
    }
}

}  // namespace moraine
