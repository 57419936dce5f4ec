/*
 * Stores a JSON value as a variant and checks its kind on access, throwing DataError on a
 * mismatch. The accessors that change a value reuse the const ones, so that each check is written
 * once. Objects are plain vectors of members: lookups go through them in order, and adding or
 * erasing a member can invalidate pointers and references to the others.
 */
#include "engine/data/json.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/data/number_text.hpp"

namespace engine {
namespace {

[[noreturn]] void ThrowExpected(std::string_view expected, const Json& found) {
    throw DataError(fmt::format("expected {}, found {}", expected, found.KindName()));
}

// Leaves bytes outside A to Z alone, so UTF-8 text passes unchanged whatever the locale.
char ToLower(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : _value(value) {}
Json::Json(std::int64_t value) : _value(value) {}
// Widening 0.1f directly would give 0.10000000149…; going through its short text gives 0.1. If
// that text does not parse, the plain widened value is kept.
Json::Json(float value) : _value(ParseDouble(FloatText(value)).value_or(value)) {}
Json::Json(double value) : _value(value) {}
Json::Json(const char* value) : _value(std::string(value)) {}
Json::Json(std::string_view value) : _value(std::string(value)) {}
Json::Json(std::string value) : _value(std::move(value)) {}
Json::Json(Array items) : _value(std::move(items)) {}
Json::Json(Object members) : _value(std::move(members)) {}

Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

// Copies first and then moves, so a copy that throws leaves this value as it was, and `other` may
// be a part of it.
Json& Json::operator=(const Json& other) {
    return *this = Json(other);
}

Json& Json::operator=(Json&& other) noexcept {
    // The other value may lie inside this one.
    auto value = std::move(other._value);
    _value = std::move(value);
    return *this;
}

Json Json::MakeArray() {
    return Json(Array());
}

Json Json::MakeObject() {
    return Json(Object());
}

std::string_view Json::KindName() const {
    if (IsNull()) {
        return "null";
    }
    if (IsBool()) {
        return "a boolean";
    }
    if (IsNumber()) {
        return "a number";
    }
    if (IsString()) {
        return "a text";
    }
    return IsArray() ? "an array" : "an object";
}

bool Json::AsBool() const {
    if (!IsBool()) {
        ThrowExpected("a boolean", *this);
    }
    return std::get<bool>(_value);
}

std::int64_t Json::AsInt() const {
    if (IsInt()) {
        return std::get<std::int64_t>(_value);
    }
    const double number = AsDouble();
    // 2.0 passes and 2.5 does not. NaN fails the first test, as it equals nothing; infinity fails
    // the second, which also keeps the cast below within range.
    if (number != std::trunc(number) || std::abs(number) >= 0x1p63) {
        throw DataError(fmt::format("expected a whole number, found {}", number));
    }
    return static_cast<std::int64_t>(number);
}

double Json::AsDouble() const {
    if (!IsNumber()) {
        ThrowExpected("a number", *this);
    }
    // Integers beyond 2^53 may be rounded here.
    return IsInt() ? static_cast<double>(std::get<std::int64_t>(_value)) : std::get<double>(_value);
}

const std::string& Json::AsString() const {
    if (!IsString()) {
        ThrowExpected("a text", *this);
    }
    return std::get<std::string>(_value);
}

const Json::Array& Json::Items() const {
    if (!IsArray()) {
        ThrowExpected("an array", *this);
    }
    return std::get<Array>(_value);
}

Json::Array& Json::Items() {
    // Dropping const is allowed, since this overload is only called on an object that is not
    // const.
    return const_cast<Array&>(std::as_const(*this).Items());
}

const Json::Object& Json::Members() const {
    if (!IsObject()) {
        ThrowExpected("an object", *this);
    }
    return std::get<Object>(_value);
}

Json::Object& Json::Members() {
    return const_cast<Object&>(std::as_const(*this).Members());
}

const Json* Json::Find(std::string_view key) const {
    if (!IsObject()) {
        return nullptr;
    }
    for (const auto& [name, value] : Members()) {
        if (name == key) {
            return &value;
        }
    }
    return nullptr;
}

Json* Json::Find(std::string_view key) {
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

const Json* Json::FindIgnoreCase(std::string_view key) const {
    if (!IsObject()) {
        return nullptr;
    }
    if (const Json* exact = Find(key)) {
        return exact;
    }
    for (const auto& [name, value] : Members()) {
        if (EqualsIgnoreCase(name, key)) {
            return &value;
        }
    }
    return nullptr;
}

const Json& Json::At(std::string_view key) const {
    if (const Json* value = Find(key)) {
        return *value;
    }
    throw DataError(fmt::format("the key \"{}\" is missing", key));
}

Json& Json::Set(std::string_view key, Json value) {
    // Only null is converted. On any other kind that is no object, `Find` gives null and `Members`
    // below throws.
    if (IsNull()) {
        _value = Object();
    }
    if (Json* existing = Find(key)) {
        // An existing key keeps its place in the order.
        return *existing = std::move(value);
    }
    // `value` is the function's own copy, so it stays valid when the vector moves its members,
    // even if it came from this object.
    return Members().emplace_back(std::string(key), std::move(value)).second;
}

Json& Json::Push(Json value) {
    if (IsNull()) {
        _value = Array();
    }
    return Items().emplace_back(std::move(value));
}

bool Json::Erase(std::string_view key) {
    if (!IsObject()) {
        return false;
    }
    Object& members = Members();
    const auto found = std::ranges::find(members, key, &Member::first);
    if (found == members.end()) {
        return false;
    }
    members.erase(found);
    return true;
}

bool Json::operator==(const Json& other) const {
    // An integer and a double compare by value, so 1 equals 1.0. Arrays and objects compare their
    // elements through this operator too, so [1] equals [1.0]. Members are compared in order: the
    // same keys in another order make unequal objects.
    if (IsNumber() && other.IsNumber() && IsInt() != other.IsInt()) {
        return AsDouble() == other.AsDouble();
    }
    return _value == other._value;
}

bool EqualsIgnoreCase(std::string_view left, std::string_view right) {
    return std::ranges::equal(left, right, {}, ToLower, ToLower);
}

}  // namespace engine
