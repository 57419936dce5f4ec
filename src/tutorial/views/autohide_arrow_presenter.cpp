/*
 * Reveals an arrow after a delay and removes it on a press or when its watched object goes,
 * handing the removal to the caller's callback if one is stored and destroying the node otherwise.
 */
#include "tutorial/views/autohide_arrow_presenter.hpp"

#include "engine/input/input.hpp"
#include "engine/scene/register.hpp"

namespace moraine {

ENGINE_REGISTER(AutohideArrowPresenter);

void AutohideArrowPresenter::SetCheckObject(engine::Node& object) {
    _gameObjectToCheck = object;
    _needCheckGameobject = true;
}

engine::Task<> AutohideArrowPresenter::StartCountDown(float time, Callback onShow, Callback destroyAction) {
    co_await engine::Delay(time);
    if (WatchedObjectGone()) {
        RequestDestroy();
        co_return;
    }
    onShow(*this);
    // Stored only now, so a removal requested before the count-down ends destroys the node
    // directly.
    _destroyAction = std::move(destroyAction);
    GetNode().SetActive(true);
}

bool AutohideArrowPresenter::WatchedObjectGone() const {
    // The flag separates an object that has gone from one that was never set.
    return _needCheckGameobject && (!_gameObjectToCheck || !_gameObjectToCheck->IsActiveInHierarchy());
}

void AutohideArrowPresenter::Update() {
    if (!_destroyRequested && (WatchedObjectGone() || engine::Input::Current().GetMouseButtonDown(0))) {
        RequestDestroy();
    }
}

void AutohideArrowPresenter::RequestDestroy() {
    _destroyRequested = true;
    if (_destroyAction) {
        _destroyAction(*this);
    } else {
        GetNode().Destroy();
    }
}

}  // namespace moraine
