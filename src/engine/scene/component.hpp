#pragma once

#include <string>

#include "engine/core/ref.hpp"
#include "engine/scene/node.hpp"

namespace engine {

class Container;
class FieldReader;
struct Appearance;

// A behaviour or look on a node. To be named in templates, a class begins with `ENGINE_COMPONENT(Base);`
// and its source file has `ENGINE_REGISTER(Class, fields…);` (engine/scene/register.hpp). A method
// `void Construct(services…)` is then called before any hook, a base class's first.
//
// Its member coroutines, subscriptions and tweens stop when it is destroyed.
class Component : public Scope {
public:
    Component();
    virtual ~Component();

    Node& GetNode() const { return *_node; }
    template <class T>
    T* GetComponent() const {
        return _node->GetComponent<T>();
    }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _live; }

    // Removes only this component, at the end of the frame.
    void DestroyComponent();

    virtual void ReadFields(FieldReader& reader);
    virtual void Inject(Container&) {}

protected:
    // Once, when the node is first active.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before the first update.
    virtual void OnFirstFrame() {}
    virtual void OnDisable() {}
    // Only if `OnCreate` ran. Everything destroyed with it can still be used.
    virtual void OnDestroy() {}

private:
    friend class DisplayList;
    friend class Node;
    friend class World;

    // Each frame while active and enabled. The defaults take the component off that phase's list.
    virtual void Update() { _idlePhases |= UpdatePhase; }
    virtual void Animate() { _idlePhases |= AnimatePhase; }  // after the tweens: skeletons and particles
    virtual void LateUpdate() { _idlePhases |= LateUpdatePhase; }

    // Changes how the node and all below it are drawn and hit.
    virtual void Describe(Appearance&) const {}

    enum Phase : unsigned { UpdatePhase = 1, AnimatePhase = 2, LateUpdatePhase = 4 };

    void Refresh();
    void Retire();

    Node* _node = nullptr;
    bool _enabled = true;
    bool _ready = false;  // injected, so its hooks may run
    bool _created = false;
    bool _live = false;
    bool _started = false;
    bool _retired = false;
    unsigned _idlePhases = 0;
    unsigned _listedPhases = 0;
};

template <class T>
T* Node::GetComponent() const {
    for (const auto& component : _components) {
        if (auto* match = dynamic_cast<T*>(component.get())) {
            return match;
        }
    }
    return nullptr;
}

template <class T>
T& Node::RequireComponent() const {
    T* component = GetComponent<T>();
    if (!component) {
        ThrowMissingComponent(TypeName<T>());
    }
    return *component;
}

template <class T>
T* Node::GetComponentInParent() const {
    T* component = GetComponent<T>();
    return component || !_parent ? component : _parent->GetComponentInParent<T>();
}

template <class T>
std::vector<T*> Node::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    ForEachComponent(includeInactive, [&found](Component& component) {
        if (auto* match = dynamic_cast<T*>(&component)) {
            found.push_back(match);
        }
    });
    return found;
}

template <class T>
T* Node::GetComponentInChildren(bool includeInactive) const {
    const std::vector<T*> found = GetComponentsInChildren<T>(includeInactive);
    return found.empty() ? nullptr : found.front();
}

template <class T>
T& Node::AddComponent() {
    return static_cast<T&>(AddComponent(std::make_unique<T>()));
}

}  // namespace engine

// Opens a component class, and leaves it in its private section.
#define ENGINE_COMPONENT(...)                                \
public:                                                      \
    using BaseComponent = __VA_ARGS__;                       \
    void ReadFields(::engine::FieldReader& reader) override; \
    void Inject(::engine::Container& container) override;    \
                                                             \
private:                                                     \
    static_assert(true)
