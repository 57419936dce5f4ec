/*
 * Turns a template's JSON document into a tree of node descriptions. A reader walks the document
 * and lays each JSON node over a description that may already hold values: a fresh one, a copy of
 * an embedded template's root, or an existing descendant reached through an override. The finished
 * root is kept on its asset and shared, so embedding copies it before anything is changed. Reading
 * and embedding call each other, with a depth count to stop templates that contain themselves.
 */
#include "engine/scene/node_description.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/catalogue.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/node_search.hpp"

namespace engine {

BOOST_DESCRIBE_ENUM(Layer, Inherit, Default, World, UI)

namespace {

// The asset asked for has depth 0, so 16 embeddings inside one another pass and the 17th throws. A
// template that embeds itself never gets as far as being cached, so only this bound ends its
// recursion.
constexpr int DeepestEmbedding = 16;

// An error that already names its file and place.
struct PlacedError : DataError {
    using DataError::DataError;
};

std::shared_ptr<const NodeDescription> DescribeAtDepth(const TemplateAsset& asset, int depth);

// Lays one template file's nodes over descriptions.
class TemplateReader {
public:
    TemplateReader(const TemplateAsset& asset, int depth) : _asset(asset), _depth(depth) {}

    // Keys missing from `json` leave `node` as it was, which is how an override changes only what
    // it mentions.
    void ReadNode(const Json& json, NodeDescription& node, const std::string& path) const {
        At(path, [&] {
            // Done before the other keys, wherever it stands in the document, because the
            // assignment replaces the whole node and would wipe out values read earlier.
            if (const Json* embedded = json.Find("Template")) {
                node =
                    *DescribeAtDepth(*Require<TemplateAsset>(embedded->AsString(), _asset.Group), _depth + 1);
            }
            for (const auto& [key, value] : json.Members()) {
                At(path + "." + key, [&] { ReadKey(key, value, node, path); });
            }
            if (const Json* insets = json.Find("Stretch")) {  // last, as it depends on the pivot
                Stretch(*insets, node);
            }
        });
    }

private:
    template <class Action>
    void At(const std::string& path, Action action) const {
        try {
            action();
        } catch (const PlacedError&) {
            // Passed on unchanged, so that only the innermost `At` adds a place; otherwise each
            // enclosing key and node would put its own in front.
            throw;
        } catch (const std::exception& error) {
            throw PlacedError(fmt::format("{}: {}", Place(path), error.what()));
        }
    }

    // Paths join nodes with a slash and keys with a dot: `Size` of the child Icon in the template
    // Menu is "Menu/Icon.Size".
    std::string Place(const std::string& path) const {
        return fmt::format("{}: {}", _asset.SourceFile.empty() ? _asset.Name : _asset.SourceFile, path);
    }

    void ReadKey(const std::string& key, const Json& value, NodeDescription& node,
                 const std::string& path) const {
        static constexpr std::pair<std::string_view, Vec2 NodeDescription::*> Pairs[]{
            {"Position", &NodeDescription::Position},   {"Size", &NodeDescription::Size},
            {"AnchorMin", &NodeDescription::AnchorMin}, {"AnchorMax", &NodeDescription::AnchorMax},
            {"Pivot", &NodeDescription::Pivot},         {"Scale", &NodeDescription::Scale}};
        for (const auto& [name, member] : Pairs) {
            if (key == name) {
                node.*member = ReadVec2(value);
                return;
            }
        }

        if (key == "Name") {
            node.Name = value.AsString();
        } else if (key == "Active") {
            node.Active = value.AsBool();
        } else if (key == "Layer") {
            node.Layer = FromJson<Layer>(value);
        } else if (key == "Anchor") {
            node.AnchorMin = node.AnchorMax = ReadVec2(value);
        } else if (key == "Rotation") {
            node.Rotation = value.AsFloat();
        } else if (key == "Components") {
            for (const auto& [type, fields] : value.Members()) {
                ReadComponent(type, fields, node, path + "." + type);
            }
        } else if (key == "Children") {
            // New children come after those that an embedded template brought. The reference from
            // `emplace_back` stays valid during the call, which can grow the child's own list but
            // not this one.
            for (const Json& child : value.Items()) {
                const Json* name = child.Find("Name");
                ReadNode(child, node.Children.emplace_back(), path + "/" + (name ? name->AsString() : "?"));
            }
        } else if (key == "Overrides") {
            // A name may be a path such as "Panel/Icon", which means the nearest Icon below the
            // nearest Panel.
            for (const auto& [name, changes] : value.Members()) {
                ReadNode(changes, Target(node, name), path + "/" + name);
            }
        } else if (key != "Template" && key != "Stretch") {
            throw DataError("unknown key");
        }
    }

    void ReadComponent(const std::string& typeName, const Json& fields, NodeDescription& node,
                       const std::string& path) const {
        const ComponentType& type = ComponentType::Named(typeName);
        // Null takes away a component that an embedded template brought, and does nothing if there
        // is none.
        if (fields.IsNull()) {
            std::erase_if(node.Components,
                          [&type](const auto& component) { return component.Type == &type; });
            return;
        }
        // A node description holds at most one component of a type, so fields written for a type
        // already there are merged into it.
        const auto existing = std::ranges::find(node.Components, &type, &ComponentDescription::Type);
        auto& component = existing != node.Components.end() ? *existing : node.Components.emplace_back(&type);
        for (const auto& [name, value] : fields.Members()) {
            // The old value goes first, so each field name occurs once. Group and place are those
            // of the template being read, even if the component came from an embedded one.
            std::erase_if(component.Fields, [&name](const auto& field) { return field.Name == name; });
            component.Fields.push_back({name, value, _asset.Group, Place(path + "." + name)});
        }
    }

    // The search starts with the children of `top`, so `top` itself is never the target.
    static NodeDescription& Target(NodeDescription& top, const std::string& path) {
        NodeDescription* target = FindNearest(top, path, [](NodeDescription& node, auto& list) {
            for (NodeDescription& child : node.Children) {
                list.push_back(&child);
            }
        });
        if (!target) {
            throw DataError(fmt::format("no node is named \"{}\"", path));
        }
        return *target;
    }

    // Insets become a size relative to the parent and a pivot position. [10, 20, 30, 40] gives low
    // (10, 40) and high (30, 20), so the size is (-40, -60), and with a pivot of 0.5 the position
    // is (-10, 10). False only puts both anchors back to the middle.
    static void Stretch(const Json& json, NodeDescription& node) {
        if (json.IsBool() && !json.AsBool()) {
            node.AnchorMin = node.AnchorMax = Vec2(0.5f);
            return;
        }
        // True stands for four zero insets.
        const auto insets = json.IsBool() ? std::vector<float>(4) : FromJson<std::vector<float>>(json);
        if (insets.size() != 4) {
            throw DataError("Stretch is true or [left, top, right, bottom]");
        }
        const Vec2 low{insets[0], insets[3]};
        const Vec2 high{insets[2], insets[1]};
        node.AnchorMin = Vec2(0);
        node.AnchorMax = Vec2(1);
        node.Size = -(low + high);
        node.Position = low + node.Size * node.Pivot;
    }

    const TemplateAsset& _asset;
    int _depth;
};

std::shared_ptr<const NodeDescription> DescribeAtDepth(const TemplateAsset& asset, int depth) {
    if (depth > DeepestEmbedding) {
        throw DataError(fmt::format("\"{}\" embeds itself", asset.Name));
    }
    // The result is stored only after a complete read, so a template that throws leaves nothing
    // half-made behind and is read again next time.
    if (!asset.Compiled) {
        auto root = std::make_shared<NodeDescription>();
        TemplateReader(asset, depth).ReadNode(asset.Document, *root, asset.Name);
        // Set after reading, so the asset's name wins over a `Name` key or the name of an embedded
        // root.
        root->Name = asset.Name;
        asset.Compiled = std::move(root);
    }
    return std::static_pointer_cast<const NodeDescription>(asset.Compiled);
}

}  // namespace

std::shared_ptr<const NodeDescription> Describe(const TemplateAsset& asset) {
    return DescribeAtDepth(asset, 0);
}

}  // namespace engine
