/*
 * Keeps the scene tree: ownership, placement from anchors and pivots, and which components are
 * active. Adopt and Detach move ownership, and a change of parent is followed by RefreshActivity.
 * That works in two passes, first setting flags and collecting components, then running their
 * hooks, so hooks see a settled tree. Destroy only queues a node with the World.
 */
#include "engine/scene/node.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/scene/component.hpp"
#include "engine/scene/world.hpp"

namespace engine {

namespace {

Vec2 ScaleOf(const Affine& transform) {
    // Lengths lose their sign, so a mirrored transform gets its flip on x: a scale of (2, -3)
    // comes back as (-2, 3), which is the same with a half turn.
    const float mirror = transform.Determinant() < 0 ? -1.0f : 1.0f;
    return {glm::length(transform.X) * mirror, glm::length(transform.Y)};
}

}  // namespace

Node::Node(std::string name) : Name(std::move(name)) {
    ++World::Current()._objectCount;
}

Node::~Node() {
    // Must run in the body, while the components and children still exist.
    EndScopes();
    --World::Current()._objectCount;
}

Node& Node::Create(std::string name, Node* parent) {
    Node& node =
        (parent ? *parent : World::Current().Root()).Adopt(std::unique_ptr<Node>(new Node(std::move(name))));
    node.RefreshActivity();
    return node;
}

void Node::Destroy() {
    // The root has no parent and is not queued. The exchange keeps a second call from queuing a
    // node twice.
    if (_parent && !std::exchange(_doomed, true)) {
        World::Current()._doomedNodes.emplace_back(this);
    }
}

void Node::DestroyChildren() {
    for (const auto& child : _children) {
        child->Destroy();
    }
}

bool Node::IsBeingDestroyed() const {
    return _doomed || (_parent && _parent->IsBeingDestroyed());
}

void Node::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active) {
        RefreshActivity();
    }
}

void Node::SetParent(Node* parent, bool keepWorldPlacement) {
    Node& newParent = parent ? *parent : World::Current().Root();
    if (&newParent == _parent) {
        return;
    }
    // A node inside its own subtree would form a cycle cut off from the root.
    if (newParent.IsWithin(*this)) {
        throw std::logic_error(fmt::format("{} cannot be put inside itself", Path()));
    }
    // Both depend on the old parent, so they are measured before Detach.
    const Affine placement = WorldTransform();
    const Vec2 size = LocalRect().Size;
    newParent.Adopt(Detach());
    if (keepWorldPlacement) {
        const Affine local = newParent.WorldTransform().Inverse() * placement;
        Scale = ScaleOf(local);
        // The angle is taken from the Y axis because ScaleOf puts mirroring on x. For Y = (-1, 0),
        // atan2(1, 0) gives 90 degrees.
        Rotation = std::atan2(-local.Y.x, local.Y.y) * 180 / std::numbers::pi_v<float>;
        // Both setters measure against the new parent's rectangle, so they come after Adopt.
        SetRectSize(size);
        SetLocalPosition(local.Origin);
    }
    RefreshActivity();
}

int Node::SiblingIndex() const {
    if (!_parent) {
        return 0;
    }
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) -
                            siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (Node* parent = _parent) {
        // The index counts places after removal: moving A to 1 in A, B, C gives B, A, C. Detach
        // clears `_parent`, so it is put back by hand.
        auto self = Detach();
        _parent = parent;
        parent->_children.insert(parent->_children.begin() + std::clamp(index, 0, parent->ChildCount()),
                                 std::move(self));
    }
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(_parent ? _parent->ChildCount() : 0);
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

Node* Node::Find(std::string_view path) const {
    const auto slash = path.find('/');
    for (const auto& child : _children) {
        // The first child of that name decides. If the rest of the path is not below it, later
        // siblings of the same name are not tried.
        if (child->Name == path.substr(0, slash)) {
            return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
        }
    }
    return nullptr;
}

std::string Node::Path() const {
    const bool isTop = !_parent || _parent == &World::Current().Root();
    return isTop ? Name : _parent->Path() + "/" + Name;
}

Rect Node::ParentRect() const {
    return _parent ? _parent->LocalRect() : Rect();
}

Vec2 Node::AnchorPoint(const Rect& parentRect) const {
    // The pivot picks a point between the anchors: with a parent from -100, 200 wide, anchors 0
    // and 1 and pivot 0.25, x is -50.
    return {parentRect.Min.x + parentRect.Size.x * (AnchorMin.x + (AnchorMax.x - AnchorMin.x) * Pivot.x),
            parentRect.Min.y + parentRect.Size.y * (AnchorMin.y + (AnchorMax.y - AnchorMin.y) * Pivot.y)};
}

Rect Node::LocalRect() const {
    // With equal anchors the parent's size would be multiplied by zero, so the climb up the tree
    // is spared.
    return LocalRect(AnchorMin == AnchorMax ? Rect() : ParentRect());
}

Rect Node::LocalRect(const Rect& parentRect) const {
    // A parent 200 wide, anchors 0 and 1 and Size.x -20 give a width of 180. With pivot 0.5 the
    // left edge is at -90.
    const Vec2 size{Size.x + parentRect.Size.x * (AnchorMax.x - AnchorMin.x),
                    Size.y + parentRect.Size.y * (AnchorMax.y - AnchorMin.y)};
    return {{-size.x * Pivot.x, -size.y * Pivot.y}, size};
}

Affine Node::LocalTransform(const Rect& parentRect) const {
    return Affine::From(AnchorPoint(parentRect) + Position, Rotation, Scale);
}

Vec2 Node::LocalPosition() const {
    return AnchorPoint(ParentRect()) + Position;
}

void Node::SetLocalPosition(Vec2 position) {
    Position = position - AnchorPoint(ParentRect());
}

void Node::SetWorldPosition(Vec2 position) {
    SetLocalPosition(_parent ? _parent->WorldTransform().Inverse() * position : position);
}

Vec2 Node::WorldScale() const {
    return ScaleOf(WorldTransform());
}

Affine Node::WorldTransform() const {
    const Affine local = LocalTransform(ParentRect());
    return _parent ? _parent->WorldTransform() * local : local;
}

void Node::SetRectSize(Vec2 size) {
    // Undoes the sum in LocalRect: for a width of 180 in that parent, Size.x becomes -20.
    Size = size - ParentRect().Size * (AnchorMax - AnchorMin);
}

Component& Node::AddComponent(std::unique_ptr<Component> component) {
    component->_node = this;
    // Injected before it is attached, so if this throws the node is left without the component.
    component->Inject(World::Current().Services());
    Component& added = Attach(std::move(component));
    added._ready = true;
    added.Refresh();
    return added;
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
    child->_parent = this;
    return *_children.emplace_back(std::move(child));
}

std::unique_ptr<Node> Node::Detach() {
    // Needs a parent. The returned pointer is the node's only owner, so dropping it deletes the
    // node.
    const auto place = _parent->_children.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    _parent->_children.erase(place);
    _parent = nullptr;
    return self;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    component->_node = this;
    return *_components.emplace_back(std::move(component));
}

void Node::InjectAndAwaken() {
    const std::vector<Component*> components = GetComponentsInChildren<Component>(true);
    try {
        for (Component* component : components) {
            component->Inject(World::Current().Services());
        }
    } catch (...) {
        // No hook has run yet, since `_ready` is still false. The half-injected tree is switched
        // off and queued for destruction.
        _activeSelf = false;
        Destroy();
        throw;
    }
    std::vector<Component*> affected;
    // The collected list goes unused, because every component is refreshed below. All are made
    // ready first, so that a hook may switch another component.
    MarkActivity(affected);
    for (Component* component : components) {
        component->_ready = true;
    }
    for (Component* component : components) {
        component->Refresh();
    }
}

void Node::RefreshActivity() {
    std::vector<Component*> affected;
    MarkActivity(affected);
    for (Component* component : affected) {
        component->Refresh();
    }
}

void Node::MarkActivity(std::vector<Component*>& affected) {
    const bool active = _activeSelf && (!_parent || _parent->_activeInHierarchy);
    // Nodes below depend on this flag and their own, so if it is unchanged the walk can stop.
    // Parents must be marked before children.
    if (std::exchange(_activeInHierarchy, active) == active) {
        return;
    }
    for (const auto& component : _components) {
        affected.push_back(component.get());
    }
    for (const auto& child : _children) {
        child->MarkActivity(affected);
    }
}

// Repeats, since a hook may add to the doomed tree.
void Node::Retire() {
    for (bool foundAny = true; foundAny;) {
        foundAny = false;
        for (Component* component : GetComponentsInChildren<Component>(true)) {
            // Read before Retire sets the flag. The loop ends after a pass that meets no newcomer.
            foundAny = foundAny || !component->_retired;
            component->Retire();
        }
    }
}

// Before any memory goes, so that unwinding coroutines still find their component whole.
void Node::EndScopes() {
    // Lets the destructors of this node and its children call again without effect.
    if (!Token().IsAlive()) {
        return;
    }
    // Counted by index, since code run by EndScope may add to the list and invalidate iterators.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        _components[i]->EndScope();
    }
    for (std::size_t i = 0; i < _children.size(); ++i) {
        _children[i]->EndScopes();
    }
    EndScope();
}

void Node::ForEachComponent(bool includeInactive, const std::function<void(Component&)>& visit) const {
    for (const auto& component : _components) {
        visit(*component);
    }
    for (const auto& child : _children) {
        // Only nodes below the starting one are tested, and by their own switch, so the search
        // also works under an inactive ancestor.
        if (includeInactive || child->_activeSelf) {
            child->ForEachComponent(includeInactive, visit);
        }
    }
}

void Node::ThrowMissingComponent(std::string_view type) const {
    throw std::runtime_error(fmt::format("{} has no {}", Path(), type));
}

}  // namespace engine
