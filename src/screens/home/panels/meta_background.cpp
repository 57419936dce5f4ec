/*
 * Puts an instance of the given prefab under this view's own node, one per call.
 */
#include "screens/home/panels/meta_background.hpp"

#include "engine/scene/prefab.hpp"
#include "engine/scene/register.hpp"

namespace moraine {

ENGINE_REGISTER(MetaBackground);

void MetaBackground::SetBackground(const engine::Prefab& background) {
    background.Instantiate(&GetNode());
}

}  // namespace moraine
