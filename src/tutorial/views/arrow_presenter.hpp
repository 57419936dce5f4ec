#pragma once

#include <string>
#include <vector>

#include "engine/animation/tween.hpp"
#include "engine/scene/component.hpp"
#include "tutorial/model/pointer_config.hpp"

namespace engine {
class SpriteRenderer;
}

namespace moraine {

// An arrow that bobs at one target and follows it, or visits several in turn: the template "ArrowContainer".
class ArrowPresenter : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

public:
    // Needs at least one config. An arrow can be shown again, also while it is hiding.
    void ShowArrow(std::vector<PointerConfig> config, const std::string& animId, float scale);
    engine::Task<> HideArrow();
    // What its sprites cover now, in the world.
    engine::Rect Bounds() const;
    // Stops drawing it for good: for an arrow that would cross what the player must read.
    void Conceal();

    engine::Ref<engine::Node> Arrow;

private:
    void Update() override;
    void AppendBob(const PointerConfig& config, float scale, float squash, float farOffset);
    void AppendJump(const PointerConfig& config);
    engine::Tween HideCoroutine(float time);

    std::vector<engine::Ref<engine::SpriteRenderer>> _sprites;
    std::vector<PointerConfig> _config;
    bool _hideInProcess = false;
    std::string _animId;
    engine::Sequence _arrowAnimation;
    engine::Tween _fade;
};

}  // namespace moraine
