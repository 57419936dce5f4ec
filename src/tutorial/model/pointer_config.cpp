/*
 * Reads the aim afresh on each call, so a pointer can follow a moving node.
 */
#include "tutorial/model/pointer_config.hpp"

#include "engine/scene/node.hpp"

namespace moraine {

engine::Vec2 PointerConfig::GetTargetPosition() const {
    return targetGO ? targetGO->WorldPosition() : targetPosition.Value();
}

}  // namespace moraine
