#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/data/json.hpp"
#include "engine/scene/node.hpp"

namespace engine {

struct ComponentType;

// One field of a component, and where it was written.
struct FieldDescription {
    std::string Name;
    Json Value;
    std::string Group;
    std::string Place;
};

struct ComponentDescription {
    const ComponentType* Type = nullptr;
    std::vector<FieldDescription> Fields;
};

// A template's node with everything that it embeds or overrides worked in.
struct NodeDescription {
    std::string Name;
    bool Active = true;
    engine::Layer Layer = engine::Layer::Inherit;
    Vec2 Position{0};
    Vec2 Size{0};
    Vec2 AnchorMin{0.5f};
    Vec2 AnchorMax{0.5f};
    Vec2 Pivot{0.5f};
    Vec2 Scale{1};
    float Rotation = 0;
    std::vector<ComponentDescription> Components;
    std::vector<NodeDescription> Children;
};

// The template's root, worked out once for each asset.
std::shared_ptr<const NodeDescription> Describe(const TemplateAsset& asset);

}  // namespace engine
