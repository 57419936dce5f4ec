/*
 * Gives the scale of the scene's root along x, or 1 while there is no such node.
 */
#include "game/battle/model/level_state.hpp"

#include "engine/scene/node.hpp"

namespace moraine {

float LevelState::SceneScale() const {
    return SceneTransform ? SceneTransform->Scale.x : 1;
}

}  // namespace moraine
