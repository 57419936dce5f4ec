#pragma once

#include "engine/core/task.hpp"
#include "engine/scene/component.hpp"

namespace moraine {

// Something that is shown and hidden: a window, a panel or a scene.
class BaseViewerController : public engine::Component {
public:
    virtual engine::Task<> Hide() = 0;
    virtual engine::Task<> Show() { return {}; }
};

}  // namespace moraine
