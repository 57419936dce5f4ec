/*
 * Turns JSON values into typed members. Read goes through the untyped ReadErased, whose callback
 * returns to Value with the type restored. Value picks a conversion at compile time and calls
 * itself for the parts of optionals, records, maps and sequences. The reader holds references to
 * the field list and both nodes, so these must outlive it.
 */
#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/asset.hpp"
#include "engine/data/binding.hpp"
#include "engine/scene/component.hpp"

namespace engine {

struct FieldDescription;

// Fills a component's members from its template (docs/templates.md). A type of one's own is read by
// `void ReadField(const engine::Json&, Type&, engine::FieldReader&)`, declared beside it.
class FieldReader {
public:
    FieldReader(const std::vector<FieldDescription>& fields, Node& node, Node& root);

    template <class T>
    void Read(std::string_view name, T& member) {
        // The lambda captures nothing, so it converts to the plain function pointer that
        // ReadErased takes. The cast is sound because `target` is the address of `member`.
        ReadErased(name, &member, [](const Json& json, void* target, FieldReader& reader) {
            reader.Value(json, *static_cast<T*>(target));
        });
    }

    // `names` is a list with commas, one for each member.
    template <class... T>
    void ReadAll([[maybe_unused]] std::string_view names, T&... members) {
        (Read(TakeName(names), members), ...);
    }

    template <class T>
    void Value(const Json& json, T& value);

    // Throws if the template gave a field that nothing asked for.
    void RequireAllRead() const;

private:
    // Shortens `names` past the name it returns. The comma fold in ReadAll runs from left to
    // right, which keeps names and members in step.
    static std::string_view TakeName(std::string_view& names);
    static bool NamesNothing(const Json& json);

    void ReadErased(std::string_view name, void* member, void (*read)(const Json&, void*, FieldReader&));
    Node& FindNode(const Json& json) const;
    AssetPtr<Asset> FindAsset(AssetKind kind, const Json& json) const;
    Prefab FindPrefab(const Json& json) const;

    template <class T>
    void Reference(const Json& json, Ref<T>& value) const;
    template <class T>
    void Members(const Json& json, T& record);
    template <class T>
    void Entries(const Json& json, T& map);

    const std::vector<FieldDescription>& _fields;
    // Runs parallel to `_fields`: entry i is true once field i has been asked for.
    std::vector<bool> _read;
    // Null until a first field is matched, so FindAsset may be called with a name only from within
    // a read.
    const FieldDescription* _current = nullptr;
    Node& _node;
    Node& _root;
};

// `[x, y]`, or one number for both.
Vec2 ReadVec2(const Json& json);

namespace detail {
// Asks for StaticKind because FindAsset needs the kind. Other shared pointers fall through to the
// later branches.
template <class T>
concept AssetPointer = IsA<T, std::shared_ptr> && requires { T::element_type::StaticKind; };
}  // namespace detail

template <class T>
void FieldReader::Value(const Json& json, T& value) {
    // The first branch that fits wins, so a type's own ReadField comes before the built-in
    // conversions.
    if constexpr (requires { ReadField(json, value, *this); }) {
        ReadField(json, value, *this);
    } else if constexpr (std::is_same_v<T, Vec2>) {
        value = ReadVec2(json);
    } else if constexpr (std::is_same_v<T, Color>) {
        value = Color::Parse(json.AsString());
    } else if constexpr (detail::IsA<T, Ref>) {
        Reference(json, value);
    } else if constexpr (std::is_base_of_v<Prefab, T>) {
        value = T(FindPrefab(json));
        // Tells a named template that does not fit T, which is an error, from a field that names
        // nothing, which leaves the prefab null.
        if (!value && !NamesNothing(json)) {
            throw DataError("\"" + json.AsString() + "\" is no " + std::string(TypeName<T>()));
        }
    } else if constexpr (detail::AssetPointer<T>) {
        value = AssetCast<std::remove_const_t<typename T::element_type>>(
            FindAsset(T::element_type::StaticKind, json));
    } else if constexpr (detail::IsA<T, std::optional>) {
        value.reset();
        // Null leaves the optional empty. Anything else is read into a fresh value, not merged
        // with the old one.
        if (!json.IsNull()) {
            value = typename T::value_type{};
            Value(json, *value);
        }
    } else if constexpr (Record<T>) {
        Members(json, value);
    } else if constexpr (detail::Map<T>) {
        Entries(json, value);
    } else if constexpr (detail::Sequence<T>) {
        // Old elements are replaced, not added to. Inserting at the end also suits containers
        // without push_back.
        value.clear();
        for (const Json& item : json.Items()) {
            typename T::value_type element{};
            Value(item, element);
            value.insert(value.end(), std::move(element));
        }
    } else {
        JsonContext context;
        ReadJson(json, value, context);
    }
}

template <class T>
void FieldReader::Reference(const Json& json, Ref<T>& value) const {
    if (NamesNothing(json)) {
        value = nullptr;
    } else if constexpr (std::is_same_v<T, Node>) {
        value = FindNode(json);
    } else {
        // The name alone decides which node is found. If that node lacks the component this
        // throws, and no further node is tried.
        value = FindNode(json).template RequireComponent<T>();
    }
}

template <class T>
void FieldReader::Members(const Json& json, T& record) {
    // Walks the keys of the JSON, not the members of the record, so members left out keep their
    // values.
    for (const auto& [key, item] : json.Members()) {
        const bool known = [&]<template <class...> class List, class... D>(List<D...>) {
            // The comma makes a finished read count as true, so the fold stops at the first member
            // whose name matches.
            return ((key == D::name && (Value(item, record.*D::pointer), true)) || ...);
        }(detail::MembersOf<T>{});
        if (!known) {
            throw DataError("unknown field \"" + key + "\"");
        }
    }
}

template <class T>
void FieldReader::Entries(const Json& json, T& map) {
    map.clear();
    for (const auto& [name, item] : json.Members()) {
        typename T::mapped_type value{};
        Value(item, value);
        // JSON keys are text, so the name is wrapped as a JSON string and read like any value of
        // the key type.
        auto key = FromJson<typename T::key_type>(Json(name));
        if constexpr (requires { map.Set(key, value); }) {
            map.Set(std::move(key), std::move(value));
        } else {
            // A repeated key replaces the earlier entry.
            map.insert_or_assign(std::move(key), std::move(value));
        }
    }
}

}  // namespace engine
