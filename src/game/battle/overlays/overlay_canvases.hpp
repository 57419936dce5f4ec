/*
 * Pairs each kind of overlay with the place for its copies. The base gives the parent node, and
 * each derived canvas gives a typed template, so a caller takes both from one component. The
 * overlay classes are only declared here; code that uses their members needs their own headers.
 */
#pragma once

#include "engine/scene/component.hpp"

namespace moraine {

class EnemyDamage;
class EnemyDrop;
class EnemyHealthBar;
class StatusPanel;

// Holds the template of one kind of overlay, and the node under which its copies are made.
class OverlayCanvas : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

public:
    // The node must have been set, as the reference is followed without a check.
    engine::Node& Canvas() const { return *_canvas; }

private:
    engine::Ref<engine::Node> _canvas;
};

class DamageCanvas : public OverlayCanvas {
    ENGINE_COMPONENT(OverlayCanvas);

public:
    // The getter has the name of the overlay class and hides it within this class, so the type is
    // written with moraine::.
    const engine::PrefabOf<moraine::EnemyDamage>& EnemyDamage() const { return _damage; }

private:
    engine::PrefabOf<moraine::EnemyDamage> _damage;
};

class DropsCanvas : public OverlayCanvas {
    ENGINE_COMPONENT(OverlayCanvas);

public:
    const engine::PrefabOf<moraine::EnemyDrop>& EnemyDrop() const { return _drop; }

private:
    engine::PrefabOf<moraine::EnemyDrop> _drop;
};

class HealthBarCanvas : public OverlayCanvas {
    ENGINE_COMPONENT(OverlayCanvas);

public:
    const engine::PrefabOf<moraine::EnemyHealthBar>& EnemyHealthBar() const { return _healthBar; }

private:
    engine::PrefabOf<moraine::EnemyHealthBar> _healthBar;
};

class StatusesCanvas : public OverlayCanvas {
    ENGINE_COMPONENT(OverlayCanvas);

public:
    const engine::PrefabOf<moraine::StatusPanel>& StatusPanel() const { return _statusPanel; }

private:
    engine::PrefabOf<moraine::StatusPanel> _statusPanel;
};

}  // namespace moraine
