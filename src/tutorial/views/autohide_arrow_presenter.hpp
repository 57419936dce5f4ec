#pragma once

#include <functional>

#include "engine/core/ref.hpp"
#include "engine/core/task.hpp"
#include "engine/scene/component.hpp"

namespace moraine {

// Added to an arrow that outlives its tutorial: it appears after a count-down and goes at the next press,
// or as soon as what it points at has gone.
class AutohideArrowPresenter : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

public:
    using Callback = std::function<void(AutohideArrowPresenter&)>;

    void SetCheckObject(engine::Node& object);
    // Waits at least one frame, so that the press that ended the tutorial does not also remove the arrow.
    engine::Task<> StartCountDown(float time, Callback onShow, Callback destroyAction);

private:
    void Update() override;
    bool WatchedObjectGone() const;
    void RequestDestroy();

    Callback _destroyAction;
    bool _destroyRequested = false;
    engine::Ref<engine::Node> _gameObjectToCheck;
    bool _needCheckGameobject = false;
};

}  // namespace moraine
