#pragma once

#include "engine/animation/tween.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace moraine {

class IReward;
class RewardController;

// One reward inside a reward window or popup.
class RewardWindowObject : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

public:
    virtual void Init(const IReward& reward, RewardController& rewardController);
    void MakeShowAnimation(const engine::Sequence& sequence, float offset);

private:
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Text> _value;
    engine::Ref<engine::Image> _image;  // optional, like the description
    engine::Ref<engine::Text> _description;
    bool _useX = false;
};

}  // namespace moraine
