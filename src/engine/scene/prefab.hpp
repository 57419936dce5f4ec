#pragma once

#include <memory>
#include <string>

namespace engine {

class Component;
class Node;
struct NodeDescription;
struct TemplateAsset;

// A template, ready to be copied into the scene (docs/templates.md). Empty by default.
class Prefab {
public:
    Prefab() = default;
    // Expands embedded templates on first use; throws, naming the file and the place, on a bad one.
    explicit Prefab(const std::shared_ptr<const TemplateAsset>& asset);
    explicit Prefab(std::shared_ptr<const NodeDescription> description)
        : _description(std::move(description)) {}

    explicit operator bool() const { return _description != nullptr; }
    bool operator==(const Prefab&) const = default;
    const std::string& Name() const;

    // Whether the root carries a `T`.
    template <class T>
    bool Has() const {
        return HasComponent(
            [](const Component* component) { return dynamic_cast<const T*>(component) != nullptr; });
    }

    // Makes a copy under `parent` (null: the world's root), injects it and runs its creation and enable
    // hooks.
    Node& Instantiate(Node* parent) const;

private:
    bool HasComponent(bool (*matches)(const Component*)) const;

    std::shared_ptr<const NodeDescription> _description;
};

// A template whose root carries a `T`; empty when made from one that does not.
template <class T>
class PrefabOf : public Prefab {
public:
    PrefabOf() = default;
    explicit PrefabOf(const Prefab& prefab) : Prefab(prefab.Has<T>() ? prefab : Prefab()) {}

    template <class Parent = Node>
    T& Instantiate(std::type_identity_t<Parent>* parent) const {
        Parent& copy = Prefab::Instantiate(parent);
        return copy.template RequireComponent<T>();
    }
};

}  // namespace engine
