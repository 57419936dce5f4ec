#pragma once

#include <string>

#include "engine/core/ref.hpp"
#include "engine/core/task.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Renderer;
class SkeletonAnimation;
}  // namespace engine

namespace moraine {

// The player's piece. It only animates; the board moves it. `leftRight` is true for facing right.
class PlayerPinView : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

public:
    static constexpr const char* AnimIdleName = "idle_";
    static constexpr const char* AnimWalkName = "walk_";

    float GetWalkAnimDuration(const std::string& animName, bool leftRight) const;
    void SetSortOrder(int order);
    int GetSortOrder() const;
    // One hop, and then the idle of the same side.
    engine::Task<> MakeMoveAsync(bool leftRight, float speedMultiplier);

private:
    engine::Ref<engine::Renderer> mesh;  // optional
    engine::Ref<engine::SkeletonAnimation> _animation;
};

}  // namespace moraine
