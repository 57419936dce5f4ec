/*
 * Matches the fields a template gave with the members asked for by name. ReadErased finds a field,
 * marks it as read and passes its value to a typed reader, which comes back here for nodes, assets
 * and prefabs. RequireAllRead belongs after the last read, since it reports the first field still
 * unmarked.
 */
#include "engine/scene/fields.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/catalogue.hpp"
#include "engine/scene/node_description.hpp"
#include "engine/scene/node_search.hpp"

namespace engine {

FieldReader::FieldReader(const std::vector<FieldDescription>& fields, Node& node, Node& root)
    : _fields(fields), _read(fields.size()), _node(node), _root(root) {}

void FieldReader::RequireAllRead() const {
    if (const auto unread = std::ranges::find(_read, false); unread != _read.end()) {
        throw DataError(_fields[unread - _read.begin()].Place + ": unknown field");
    }
}

std::string_view FieldReader::TakeName(std::string_view& names) {
    const std::string_view name = names.substr(0, names.find(','));
    // From "a, b" this returns "a" and leaves "b". After the last name the search gives npos,
    // which min cuts to the length, leaving an empty view.
    names.remove_prefix(std::min(names.find_first_not_of(", ", name.size()), names.size()));
    return name;
}

bool FieldReader::NamesNothing(const Json& json) {
    return json.IsNull() || json.AsString().empty();
}

void FieldReader::ReadErased(std::string_view name, void* member,
                             void (*read)(const Json&, void*, FieldReader&)) {
    const auto field = std::ranges::find(_fields, name, &FieldDescription::Name);
    // A field that the template left out keeps the member's present value.
    if (field == _fields.end()) {
        return;
    }
    _read[field - _fields.begin()] = true;
    // FindAsset takes the group from `_current`, so this comes before the read.
    _current = &*field;
    try {
        read(field->Value, member, *this);
    } catch (const std::exception& error) {
        throw DataError(fmt::format("{}: {}", field->Place, error.what()));
    }
}

Node& FieldReader::FindNode(const Json& json) const {
    const std::string& path = json.AsString();
    if (path == ".") {
        return _node;
    }
    const auto addChildren = [](Node& node, std::vector<Node*>& list) {
        for (const auto& child : node.Children()) {
            list.push_back(child.get());
        }
    };
    // Looks below the node first, then below each ancestor in turn, testing the ancestor's own
    // name after its subtree. The climb ends once `_root` has been tried.
    for (Node* top = &_node; top; top = top == &_root ? nullptr : top->Parent()) {
        if (Node* found = FindNearest(*top, path, addChildren)) {
            return *found;
        }
        if (top->Name == path) {
            return *top;
        }
    }
    throw DataError(fmt::format("no node is named \"{}\"", path));
}

AssetPtr<Asset> FieldReader::FindAsset(AssetKind kind, const Json& json) const {
    return NamesNothing(json) ? nullptr
                              : Catalogue::Current().Require(kind, json.AsString(), _current->Group);
}

Prefab FieldReader::FindPrefab(const Json& json) const {
    return Prefab(AssetCast<TemplateAsset>(FindAsset(AssetKind::Template, json)));
}

Vec2 ReadVec2(const Json& json) {
    if (json.IsNumber()) {
        return Vec2(json.AsFloat());
    }
    if (json.Items().size() != 2) {
        throw DataError("expected [x, y]");
    }
    return {json.Items()[0].AsFloat(), json.Items()[1].AsFloat()};
}

}  // namespace engine
