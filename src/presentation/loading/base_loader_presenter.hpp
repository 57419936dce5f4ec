#pragma once

#include "engine/core/task.hpp"
#include "engine/scene/component.hpp"
#include "presentation/views/view_ids.hpp"

namespace moraine {

// One look of the loading screen. It is prepared, started, told the progress, ended and released.
class BaseLoaderPresenter : public engine::Component {
public:
    virtual void UpdateProgress(float /*progress*/) {}
    virtual engine::Task<> StartLoad() { return {}; }
    virtual engine::Task<> EndLoad() { return {}; }
    // `NONE` as the current scene is the start of the game.
    virtual bool IsEnableCurrentPresenter(Scene /*currentScene*/, Scene /*newScene*/) const { return false; }
    virtual bool IsEnableCurrentPresenter(std::string_view /*presenterName*/) const { return false; }
    virtual engine::Task<> Prepare() { return {}; }
    virtual void Release() {}
};

}  // namespace moraine
