/*
 * Takes a component through its hooks. Enabling, node activity and retirement all lead to Refresh,
 * which works out whether the component should be live and runs a hook only when that differs from
 * `_live`.
 */
#include "engine/scene/component.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/world.hpp"

namespace engine {

Component::Component() {
    ++World::Current()._objectCount;
}

Component::~Component() {
    --World::Current()._objectCount;
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    Refresh();
}

void Component::DestroyComponent() {
    World::Current()._doomedComponents.emplace_back(this);
}

void Component::ReadFields(FieldReader& reader) {
    reader.Read("Enabled", _enabled);
}

// Each condition is read afresh, since every hook may switch the component or its node.
void Component::Refresh() {
    if (!_ready) {
        return;
    }
    if (!_created && !_retired && _node->IsActiveInHierarchy()) {
        _created = true;
        Guarded([this] { OnCreate(); });
    }
    const bool live = _created && _enabled && !_retired && _node->IsActiveInHierarchy();
    // `_live` is stored before the hook runs, so a hook that calls SetEnabled re-enters Refresh
    // with the new state.
    if (std::exchange(_live, live) == live) {
        return;
    }
    if (live) {
        World::Current().Enlist(*this);
    }
    Guarded([this, live] { live ? OnEnable() : OnDisable(); });
}

void Component::Retire() {
    if (std::exchange(_retired, true)) {
        return;
    }
    // With `_retired` set, `live` comes out false, so a live component gets OnDisable before
    // OnDestroy.
    Refresh();
    if (_created) {
        Guarded([this] { OnDestroy(); });
    }
}

}  // namespace engine
