#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_id.hpp"
#include "engine/scene/prefab.hpp"

namespace engine {

class Component;

// What the camera can cull. A node that inherits takes its parent's.
enum class Layer { Inherit, Default, World, UI };

// A named place in the scene tree: a transform, a rectangle, components and children, all of which it owns.
// Hold others' nodes and components through `Ref`. The component look-ups need engine/scene/component.hpp.
class Node final : public Scope {
public:
    // An empty node; without a parent it goes under the world's root.
    static Node& Create(std::string name, Node* parent = nullptr);
    ~Node();

    // With all below it, at the end of the frame.
    void Destroy();
    void DestroyChildren();
    bool IsBeingDestroyed() const;

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // Null only for the world's root.
    Node* Parent() const { return _parent; }
    void SetParent(Node* parent, bool keepWorldPlacement = false);
    const std::vector<std::unique_ptr<Node>>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Node& Child(int index) const { return *_children.at(index); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsWithin(const Node& ancestor) const;
    // The node at a path of child names, such as "Panel/Title"; null when there is none.
    Node* Find(std::string_view path) const;
    std::string Path() const;

    // The rectangle in the node's own space, where the pivot is the origin.
    Rect LocalRect() const;
    // The pivot in the parent's space. Equal to `Position` under centred anchors and pivots.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position);
    Vec2 WorldPosition() const { return WorldTransform().Origin; }
    void SetWorldPosition(Vec2 position);
    Vec2 WorldScale() const;
    Affine WorldTransform() const;
    Rect WorldBounds() const { return WorldTransform().Bounds(LocalRect()); }
    // Makes the rectangle this large whatever the anchors.
    void SetRectSize(Vec2 size);

    // For walks from the top down, which know the parent's rectangle already.
    Rect LocalRect(const Rect& parentRect) const;
    Affine LocalTransform(const Rect& parentRect) const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    template <class T>
    T* GetComponent() const;
    template <class T>
    T& RequireComponent() const;
    // These three begin with the node itself.
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Injects the component and runs its hooks.
    template <class T>
    T& AddComponent();
    Component& AddComponent(std::unique_ptr<Component> component);

    // The part of a template that this node was made from, for making more like it; empty if it had none.
    const Prefab& Source() const { return _source; }

    std::string Name;
    Vec2 Position{0};  // of the pivot, from the anchors
    Vec2 Size{0};      // beyond the distance between the anchors
    Vec2 AnchorMin{0.5f};
    Vec2 AnchorMax{0.5f};
    Vec2 Pivot{0.5f};
    Vec2 Scale{1};
    float Rotation = 0;
    engine::Layer Layer = engine::Layer::Inherit;

private:
    friend class World;
    friend class TreeBuilder;

    explicit Node(std::string name);

    Node& Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    Component& Attach(std::unique_ptr<Component> component);
    void InjectAndAwaken();
    void RefreshActivity();
    void MarkActivity(std::vector<Component*>& affected);
    void Retire();
    void EndScopes();
    Rect ParentRect() const;
    Vec2 AnchorPoint(const Rect& parentRect) const;
    void ForEachComponent(bool includeInactive, const std::function<void(Component&)>& visit) const;
    [[noreturn]] void ThrowMissingComponent(std::string_view type) const;

    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Prefab _source;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _doomed = false;
};

}  // namespace engine
