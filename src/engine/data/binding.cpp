#include "engine/data/binding.hpp"

#include <algorithm>
#include <cmath>

#include "engine/data/number_text.hpp"

namespace engine {

JsonContext::Step::Step(JsonContext& context, std::string_view key)
    : _context(context), _length(context._path.size()) {
    if (_length > 0) {
        context._path += '.';
    }
    context._path += key;
}

JsonContext::Step::Step(JsonContext& context, std::size_t index)
    : _context(context), _length(context._path.size()) {
    context._path += fmt::format("[{}]", index);
}

std::string JsonContext::Place() const {
    return _fileName.empty() || _path.empty() ? _fileName + _path : _fileName + ": " + _path;
}

void JsonContext::Fail(std::string_view message) const {
    const std::string place = Place();
    throw DataError(place.empty() ? std::string(message) : fmt::format("{}: {}", place, message));
}

void JsonContext::Note(std::string_view message) {
    const std::string place = Place();
    _notes.push_back(place.empty() ? std::string(message) : fmt::format("{}: {}", place, message));
}

void JsonContext::FailExpected(std::string_view expected, const Json& found) const {
    const bool isContainer = found.IsArray() || found.IsObject();
    Fail(fmt::format("expected {}, found {:.80}", expected, isContainer ? found.KindName() : found.Dump()));
}

// Numbers and booleans may come as text: that is how CSV cells and map keys arrive.
namespace detail {
namespace {

std::optional<double> NumberOf(const Json& json) {
    if (json.IsNumber()) {
        return json.AsDouble();
    }
    return json.IsString() ? ParseDouble(json.AsString()) : std::nullopt;
}

std::optional<std::int64_t> WholeNumberOf(const Json& json) {
    if (json.IsInt()) {
        return json.AsInt();
    }
    if (json.IsString()) {
        return ParseInt64(json.AsString());
    }
    const auto number = NumberOf(json);
    if (!number || *number != std::trunc(*number) || std::abs(*number) >= 0x1p63) {
        return std::nullopt;
    }
    return json.AsInt();
}

}  // namespace

bool ReadBool(const Json& json, const JsonContext& context) {
    if (json.IsBool()) {
        return json.AsBool();
    }
    if (json.IsString() && EqualsIgnoreCase(json.AsString(), "true")) {
        return true;
    }
    if (json.IsString() && EqualsIgnoreCase(json.AsString(), "false")) {
        return false;
    }
    if (const auto number = WholeNumberOf(json)) {
        return *number != 0;
    }
    context.FailExpected("true or false", json);
}

std::int64_t ReadInt(const Json& json, std::int64_t min, std::int64_t max, const JsonContext& context) {
    const auto number = WholeNumberOf(json);
    if (!number) {
        context.FailExpected("a whole number", json);
    }
    if (*number < min || *number > max) {
        context.FailExpected(fmt::format("{} to {}", min, max), json);
    }
    return *number;
}

double ReadDouble(const Json& json, double limit, const JsonContext& context) {
    const auto number = NumberOf(json);
    if (!number || !(std::abs(*number) <= limit)) {
        context.FailExpected("a number", json);
    }
    return *number;
}

std::string ReadString(const Json& json, const JsonContext& context) {
    if (json.IsNull()) {
        return {};
    }
    if (json.IsArray() || json.IsObject()) {
        context.FailExpected("a text", json);
    }
    return json.IsString() ? json.AsString() : json.Dump();
}

// A number that names no member would reach code that handles only the members.
std::int64_t ReadEnum(const Json& json, std::span<const EnumEntry> entries, const JsonContext& context) {
    std::optional<std::int64_t> value;
    if (json.IsNumber()) {
        value = WholeNumberOf(json);
    } else if (json.IsString()) {
        value = ParseEnum(entries, json.AsString());
    }
    if (value && std::ranges::count(entries, *value, &EnumEntry::Value) > 0) {
        return *value;
    }
    std::vector<std::string_view> names;
    for (const EnumEntry& entry : entries) {
        names.push_back(entry.Name);
    }
    context.FailExpected(fmt::format("one of {}", fmt::join(names, ", ")), json);
}

const Json::Array& ReadItems(const Json& json, const JsonContext& context) {
    if (!json.IsArray()) {
        context.FailExpected("an array", json);
    }
    return json.Items();
}

const Json::Object& ReadObject(const Json& json, const JsonContext& context) {
    if (!json.IsObject()) {
        context.FailExpected("an object", json);
    }
    return json.Members();
}

}  // namespace detail
}  // namespace engine
