#pragma once

namespace engine {
class Container;
}

namespace moraine {

// This subsystem's two runs of bindings. Role lists follow binding order, so the composition root places
// each.
void BindStatistics(engine::Container& container);
void BindExternal(engine::Container& container);

}  // namespace moraine
