/*
 * Keeps one list of layout elements per game and has them arrange their nodes whenever the world
 * signals its layout step. An element joins the list in `OnEnable` and is dropped at the next step
 * that finds it gone or inactive. `RebuildLayout` skips the list and settles one subtree at once,
 * through the same loop.
 */
#include "engine/ui/layout_element.hpp"

#include <utility>

#include "engine/core/log.hpp"
#include "engine/scene/register.hpp"
#include "engine/scene/world.hpp"

namespace engine {

ENGINE_REGISTER(LayoutElement);

namespace {

// Sizes flow both up and down the tree, so the elements take turns until none has more to change.
void Settle(const std::vector<Ref<LayoutElement>>& elements) {
    constexpr int MostPasses = 8;
    bool changed = true;
    // Elements that keep changing each other stop here after eight passes; the next layout step
    // takes up from there.
    for (int pass = 0; changed && pass < MostPasses; ++pass) {
        changed = false;
        for (const Ref<LayoutElement>& element : elements) {
            // `Arrange` stands before `||`, so an element still runs after an earlier one has
            // reported a change.
            Guarded([&] { changed = element->Arrange() || changed; });
        }
    }
}

}  // namespace

namespace detail {

// The enabled elements of the game.
class LayoutStep : Scope {
public:
    LayoutStep() {
        World::Current().OnLayout.Subscribe(*this, [this] { Run(); });
    }

    void Add(LayoutElement& element) {
        if (!std::exchange(element._inLayoutStep, true)) {
            _elements.emplace_back(element);
        }
    }

private:
    void Run() {
        std::erase_if(_elements, [](const Ref<LayoutElement>& element) {
            if (element && element->IsActiveAndEnabled()) {
                return false;
            }
            if (element) {
                // Without this, an element that is enabled again would count as listed and never
                // be added.
                element->_inLayoutStep = false;
            }
            return true;
        });
        Settle(_elements);
    }

    std::vector<Ref<LayoutElement>> _elements;
};

}  // namespace detail

void LayoutElement::OnEnable() {
    PerGame<detail::LayoutStep>().Add(*this);
}

void RebuildLayout(Node& root) {
    std::vector<Ref<LayoutElement>> elements;
    for (LayoutElement* element : root.GetComponentsInChildren<LayoutElement>(true)) {
        if (element->IsEnabled()) {
            elements.emplace_back(element);
        }
    }
    Settle(elements);
}

}  // namespace engine
