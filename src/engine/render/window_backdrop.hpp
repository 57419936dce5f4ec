#pragma once

#include "engine/assets/sprite.hpp"
#include "engine/scene/component.hpp"

namespace engine {

// While enabled, fills the bars beside the canvas in a window wider than the canvas with its sprite, blurred,
// darkened and stretched to cover the window. Of several, the one enabled last is shown.
class WindowBackdrop : public Component {
    ENGINE_COMPONENT(Component);

public:
    ~WindowBackdrop() override;

    // Null when none is enabled.
    static AssetPtr<engine::Sprite> Current();

    void OnEnable() override;
    void OnDisable() override;

    AssetPtr<engine::Sprite> Sprite;
};

}  // namespace engine
