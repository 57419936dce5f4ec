#pragma once

#include <vector>

#include "engine/assets/asset.hpp"
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/task.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class SkeletonAnimation;
class TapArea;
}  // namespace engine

namespace moraine {

// The die in the middle of the board.
class DiceView : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

public:
    // Ends at once for a number that no face shows.
    engine::Task<> ThrowDice(int result);

    engine::Event<> OnClick;  // not during a throw

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void RestOnLastPose();

    engine::Ref<engine::SkeletonAnimation> _animation;
    std::vector<engine::AssetPtr<engine::SkeletonAsset>>
        _animations;  // each has its face's number in its name
    engine::Ref<engine::TapArea> _tapArea;
    bool _isAnimating = false;
};

}  // namespace moraine
