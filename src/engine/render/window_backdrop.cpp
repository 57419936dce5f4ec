/*
 * Keeps a per-game list of the enabled backdrops, in the order they were enabled, and shows the
 * last one's sprite.
 */
#include "engine/render/window_backdrop.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/runtime.hpp"
#include "engine/scene/register.hpp"

namespace engine {

ENGINE_REGISTER(WindowBackdrop, Sprite);

namespace {

std::vector<const WindowBackdrop*>& Enabled() {
    return PerGame<std::vector<const WindowBackdrop*>>();
}

}  // namespace

WindowBackdrop::~WindowBackdrop() {
    // The list belongs to the running game, so a backdrop that outlives the Runtime must not reach
    // for it.
    if (Runtime::Exists()) {
        std::erase(Enabled(), this);
    }
}

AssetPtr<Sprite> WindowBackdrop::Current() {
    const auto& enabled = Enabled();
    return enabled.empty() ? nullptr : enabled.back()->Sprite;
}

void WindowBackdrop::OnEnable() {
    Enabled().push_back(this);
}

void WindowBackdrop::OnDisable() {
    std::erase(Enabled(), this);
}

}  // namespace engine
