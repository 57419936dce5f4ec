/*
 * Copies described node trees into the running scene. A builder used for one copy first makes the
 * nodes with their components, then reads the fields, and only then hangs the tree under its
 * parent, injects it and wakes it. A prefab without a description has an empty name and no
 * components, and throws when instantiated.
 */
#include "engine/scene/prefab.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/component_registry.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/node_description.hpp"
#include "engine/scene/world.hpp"

namespace engine {

// Makes the nodes and components of one copy. They join the scene only when all fields have been read.
class TreeBuilder {
public:
    explicit TreeBuilder(std::shared_ptr<const NodeDescription> root) : _root(std::move(root)) {}

    Node& BuildUnder(Node& parent) {
        std::unique_ptr<Node> tree = Build(*_root);
        // Fields wait until the whole tree is built, because the reader is given the copy's root
        // as well as the component's own node. If one throws, `tree` frees the copy and the parent
        // is untouched.
        for (const auto& [component, description] : _components) {
            FieldReader reader(description->Fields, component->GetNode(), *tree);
            component->ReadFields(reader);
            reader.RequireAllRead();
        }
        Node& copy = parent.Adopt(std::move(tree));
        copy.InjectAndAwaken();
        return copy;
    }

private:
    std::unique_ptr<Node> Build(const NodeDescription& description) {
        std::unique_ptr<Node> node(new Node(description.Name));
        // This pointer refers to one node's description but shares ownership of the whole tree, so
        // the part stays alive without being copied.
        node->_source = Prefab(std::shared_ptr<const NodeDescription>(_root, &description));
        node->_activeSelf = description.Active;
        node->Layer = description.Layer;
        node->Position = description.Position;
        node->Size = description.Size;
        node->AnchorMin = description.AnchorMin;
        node->AnchorMax = description.AnchorMax;
        node->Pivot = description.Pivot;
        node->Scale = description.Scale;
        node->Rotation = description.Rotation;
        for (const ComponentDescription& component : description.Components) {
            _components.emplace_back(&node->Attach(component.Type->Make()), &component);
        }
        for (const NodeDescription& child : description.Children) {
            node->Adopt(Build(child));
        }
        return node;
    }

    std::shared_ptr<const NodeDescription> _root;
    // The components belong to the nodes being built and the descriptions to `_root`, so neither
    // pointer owns anything.
    std::vector<std::pair<Component*, const ComponentDescription*>> _components;
};

Prefab::Prefab(const std::shared_ptr<const TemplateAsset>& asset)
    : _description(asset ? Describe(*asset) : nullptr) {}

const std::string& Prefab::Name() const {
    static const std::string none;
    return _description ? _description->Name : none;
}

Node& Prefab::Instantiate(Node* parent) const {
    if (!_description) {
        throw std::invalid_argument("There is no template to instantiate");
    }
    return TreeBuilder(_description).BuildUnder(parent ? *parent : World::Current().Root());
}

bool Prefab::HasComponent(bool (*matches)(const Component*)) const {
    // Looks at the root's components only. The test needs a real object, so it makes a throwaway
    // component for each type until one matches, and constructors do run.
    return _description && std::ranges::any_of(_description->Components, [matches](const auto& component) {
               return matches(component.Type->Make().get());
           });
}

}  // namespace engine
