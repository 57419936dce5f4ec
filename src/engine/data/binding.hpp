#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>

#include "engine/data/enum_names.hpp"
#include "engine/data/json.hpp"
#include "engine/data/ordered_map.hpp"

// Reads and writes records named with BOOST_DESCRIBE_STRUCT, and what they are made of: numbers, text,
// enumerations, optional, shared_ptr, unique_ptr, vector, set, maps and Json itself.
//
// To bind a type differently, declare these beside it; they are preferred to the templates here:
//
//     void ReadJson(const engine::Json& json, Shape& value, engine::JsonContext& context);
//     engine::Json ToJson(const Shape& value);
//
// A polymorphic list needs only that pair for `std::shared_ptr<Base>`: pick the class, then call
// ReadMembers or WriteMembers. A qualified call (engine::ToJson) finds such overloads only for the parts
// of its argument, not for the argument itself.

namespace engine {

// Where in which file a value is being read.
class JsonContext {
public:
    // Descends into a key or an index for as long as it lives.
    class Step {
    public:
        Step(JsonContext& context, std::string_view key);
        Step(JsonContext& context, std::size_t index);
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;
        ~Step();

    private:
        JsonContext& _context;
        std::size_t _length;
    };

    // What becomes of a member whose value does not fit.
    enum class Misfit {
        Fail,         // the whole read fails
        KeepDefault,  // the member keeps the value that it had, and the error becomes a note
    };

    explicit JsonContext(std::string_view fileName = {}, Misfit misfit = Misfit::Fail)
        : _fileName(fileName), _misfit(misfit) {}

    // Like "cards.json: Cards[3].Rarity".
    std::string Place() const;
    // These throw DataError with the place in front.
    [[noreturn]] void Fail(std::string_view message) const;
    [[noreturn]] void FailExpected(std::string_view expected, const Json& found) const;

    Misfit OnMisfit() const { return _misfit; }
    // A remark on the data, with the place in front, for the reader's caller; reading goes on.
    void Note(std::string_view message);
    // A member that did not fit and kept its value; the error names the place already.
    void NoteMisfit(const DataError& error) {
        _notes.push_back(std::string(error.what()) + "; it keeps its default");
    }
    const std::vector<std::string>& Notes() const { return _notes; }

    // Has the reader list every place where it reads a record, so that its caller can keep what the
    // records' types do not know (`KeepUnknownMembers`). Call before reading.
    void ListRecords() { _records.emplace(); }
    void NoteRecord();
    const std::vector<JsonPath>& Records() const { return _records.value(); }
    // Where members keep their defaults, a map's entry whose key names nothing here, such as a type that a
    // later version added, is passed over as an unknown member is; with records listed, it is kept too.
    void NoteUnknownKey();
    const std::vector<JsonPath>& UnknownKeys() const { return _unknownKeys; }

private:
    std::string _fileName;
    std::string _path;
    Misfit _misfit;
    std::vector<std::string> _notes;
    std::optional<std::vector<JsonPath>> _records;
    std::vector<JsonPath> _unknownKeys;  // each ends in its key
    JsonPath _where;                     // kept only while records are listed
};

// Copies into `written` the members of the records of `read` that it lacks, at the places that a reader
// listed, and the map entries whose keys it did not know: what a reader did not know is written back as it
// came.
void KeepUnknownMembers(const Json& read, const std::vector<JsonPath>& records,
                        const std::vector<JsonPath>& unknownKeys, Json& written);

template <class T>
concept Record = boost::describe::has_describe_members<T>::value && !std::is_union_v<T>;

namespace detail {

template <class T, template <class...> class Template>
inline constexpr bool IsA = false;
template <template <class...> class Template, class... Arguments>
inline constexpr bool IsA<Template<Arguments...>, Template> = true;

template <class T>
concept Map = requires { typename T::mapped_type; };
template <class T>
concept Sequence = !Map<T> && !std::is_convertible_v<const T&, std::string_view> && requires(const T& items) {
    typename T::value_type;
    items.begin();
};

template <class T>
using MembersOf =
    boost::describe::describe_members<T, boost::describe::mod_any_access | boost::describe::mod_inherited>;

bool ReadBool(const Json& json, const JsonContext& context);
std::int64_t ReadInt(const Json& json, std::int64_t min, std::int64_t max, const JsonContext& context);
double ReadDouble(const Json& json, double limit, const JsonContext& context);
std::string ReadString(const Json& json, const JsonContext& context);
std::int64_t ReadEnum(const Json& json, std::span<const EnumEntry> entries, const JsonContext& context);
const Json::Array& ReadItems(const Json& json, const JsonContext& context);
const Json::Object& ReadObject(const Json& json, const JsonContext& context);

}  // namespace detail

// Null empties an optional, a pointer, a text or a collection, and leaves any other value as it is. Where
// members keep their defaults, a null record or collection is one that does not fit: those are written
// whole, so a null one has lost what it held. An enumeration is read by a member's name or number only.
template <class T>
void ReadJson(const Json& json, T& value, JsonContext& context);

template <class T>
Json ToJson(const T& value);

// Reads one key of an object; a missing key keeps the value, and so does one that does not fit when the
// context says so.
template <class T>
void ReadMember(const Json& object, std::string_view key, T& value, JsonContext& context) {
    if (const Json* json = object.FindIgnoreCase(key)) {
        const JsonContext::Step step(context, key);
        if (context.OnMisfit() == JsonContext::Misfit::Fail) {
            return ReadJson(*json, value, context);
        }
        try {
            ReadJson(*json, value, context);
        } catch (const DataError& error) {
            context.NoteMisfit(error);
        }
    }
}

template <Record T>
void ReadMembers(const Json& json, T& record, JsonContext& context) {
    detail::ReadObject(json, context);
    context.NoteRecord();
    [&]<template <class...> class List, class... D>(List<D...>) {
        (ReadMember(json, D::name, record.*D::pointer, context), ...);
    }(detail::MembersOf<T>{});
}

// Members of bases come first.
template <Record T>
Json WriteMembers(const T& record) {
    Json json = Json::MakeObject();
    [&]<template <class...> class List, class... D>(List<D...>) {
        (json.Set(D::name, ToJson(record.*D::pointer)), ...);
    }(detail::MembersOf<T>{});
    return json;
}

namespace detail {

template <class T>
void ReadScalar(const Json& json, T& value, JsonContext& context) {
    using Limits = std::numeric_limits<T>;
    if constexpr (std::is_same_v<T, bool>) {
        value = ReadBool(json, context);
    } else if constexpr (std::is_integral_v<T>) {
        constexpr auto max = sizeof(T) < 8 ? static_cast<std::int64_t>(Limits::max()) : INT64_MAX;
        value = static_cast<T>(ReadInt(json, Limits::min(), max, context));
    } else if constexpr (std::is_floating_point_v<T>) {
        value = static_cast<T>(ReadDouble(json, Limits::max(), context));
    } else {
        static_assert(NamedEnum<T>, "Describe this type, or declare ReadJson for it");
        value = static_cast<T>(ReadEnum(json, EnumEntries<T>(), context));
    }
}

// Maps and sequences are read whole before they replace the value, so that a failure leaves it as it was.
template <class T>
void ReadMap(const Json& json, T& result, JsonContext& context) {
    T map;
    if (json.IsNull()) {
        result = std::move(map);
        return;
    }
    for (const auto& [name, item] : ReadObject(json, context)) {
        const JsonContext::Step step(context, name);
        typename T::key_type key{};
        typename T::mapped_type value{};
        if (context.OnMisfit() == JsonContext::Misfit::KeepDefault) {
            try {
                ReadJson(Json(name), key, context);
            } catch (const DataError&) {
                context.NoteUnknownKey();
                continue;
            }
        } else {
            ReadJson(Json(name), key, context);
        }
        ReadJson(item, value, context);
        if constexpr (requires { map.Set(std::move(key), std::move(value)); }) {
            map.Set(std::move(key), std::move(value));
        } else {
            map.insert_or_assign(std::move(key), std::move(value));
        }
    }
    result = std::move(map);
}

template <class T>
void ReadSequence(const Json& json, T& result, JsonContext& context) {
    T items;
    if (!json.IsNull()) {
        std::size_t index = 0;
        for (const Json& item : ReadItems(json, context)) {
            const JsonContext::Step step(context, index++);
            typename T::value_type value{};
            ReadJson(item, value, context);
            items.insert(items.end(), std::move(value));
        }
    }
    result = std::move(items);
}

}  // namespace detail

template <class T>
void ReadJson(const Json& json, T& value, JsonContext& context) {
    if constexpr (std::is_same_v<T, Json>) {
        value = json;
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = detail::ReadString(json, context);
    } else if constexpr (detail::IsA<T, std::optional>) {
        if (json.IsNull()) {
            return value.reset();
        }
        if (value) {
            return ReadJson(json, *value, context);
        }
        typename T::value_type fresh{};
        ReadJson(json, fresh, context);
        value = std::move(fresh);
    } else if constexpr (detail::IsA<T, std::shared_ptr> || detail::IsA<T, std::unique_ptr>) {
        if (json.IsNull()) {
            return value.reset();
        }
        auto fresh = std::make_unique<std::remove_const_t<typename T::element_type>>();
        ReadJson(json, *fresh, context);
        value = std::move(fresh);
    } else if constexpr (Record<T>) {
        if (!json.IsNull()) {
            ReadMembers(json, value, context);
        } else if (context.OnMisfit() == JsonContext::Misfit::KeepDefault) {
            context.FailExpected("an object", json);
        }
    } else if constexpr (detail::Map<T>) {
        if (json.IsNull() && context.OnMisfit() == JsonContext::Misfit::KeepDefault) {
            context.FailExpected("an object", json);
        }
        detail::ReadMap(json, value, context);
    } else if constexpr (detail::Sequence<T>) {
        if (json.IsNull() && context.OnMisfit() == JsonContext::Misfit::KeepDefault) {
            context.FailExpected("an array", json);
        }
        detail::ReadSequence(json, value, context);
    } else {
        if (!json.IsNull()) {
            detail::ReadScalar(json, value, context);
        }
    }
}

template <class T>
Json ToJson(const T& value) {
    if constexpr (detail::IsA<T, std::optional> || detail::IsA<T, std::shared_ptr> ||
                  detail::IsA<T, std::unique_ptr>) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::int64_t>(value);
    } else if constexpr (Record<T>) {
        return WriteMembers(value);
    } else if constexpr (detail::Map<T>) {
        Json json = Json::MakeObject();
        for (const auto& [key, item] : value) {
            json.Members().emplace_back(KeyText(key), ToJson(item));
        }
        return json;
    } else if constexpr (detail::Sequence<T>) {
        Json json = Json::MakeArray();
        for (const typename T::value_type& item : value) {
            json.Push(ToJson(item));
        }
        return json;
    } else {
        static_assert(std::is_constructible_v<Json, const T&>,
                      "Describe this type, or declare ToJson for it");
        return Json(value);
    }
}

// The member, an enumeration or an optional one, that chooses the class of an item of a polymorphic list.
// Unlike any other enumeration, it takes a number that names no member, so that the list's reader can skip an
// item of a kind that it does not know.
template <class T>
void ReadKind(const Json& object, std::string_view key, T& kind, JsonContext& context) {
    const Json* json = object.FindIgnoreCase(key);
    if (!json || !json->IsNumber()) {
        return ReadMember(object, key, kind, context);
    }
    const JsonContext::Step step(context, key);
    const std::int64_t number = detail::ReadInt(*json, INT32_MIN, INT32_MAX, context);
    if constexpr (detail::IsA<T, std::optional>) {
        kind = static_cast<typename T::value_type>(number);
    } else {
        kind = static_cast<T>(number);
    }
}

// For a list whose items choose their own class: it must be an array, and items that read as null are
// dropped.
template <class Base>
void ReadPolymorphicList(const Json& json, std::vector<std::shared_ptr<Base>>& items, JsonContext& context) {
    detail::ReadItems(json, context);
    detail::ReadSequence(json, items, context);
    std::erase(items, nullptr);
}

template <class T>
T FromJson(const Json& json, std::string_view fileName = {}) {
    T value{};
    JsonContext context(fileName);
    ReadJson(json, value, context);
    return value;
}

template <class T>
T ParseJson(std::string_view text, std::string_view fileName = {}) {
    return FromJson<T>(Json::Parse(text, fileName), fileName);
}

}  // namespace engine
