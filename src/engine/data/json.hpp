#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// Malformed or ill-fitting data. The message names the file and the place where they are known.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A JSON value whose objects keep insertion order. Asking for the wrong kind throws DataError.
class Json {
public:
    using Array = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Object = std::vector<Member>;

    static constexpr std::size_t MaxDepth = 128;

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    Json(std::int64_t value);
    template <std::integral T>
    Json(T value) : Json(static_cast<std::int64_t>(value)) {}
    // Keeps the seven significant digits that a float has, so that 0.1f is written as 0.1.
    Json(float value);
    Json(double value);
    Json(const char* value);
    Json(std::string_view value);
    Json(std::string value);
    Json(Array items);
    Json(Object members);

    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(const Json& other);
    Json& operator=(Json&& other) noexcept;
    ~Json();

    static Json MakeArray();
    static Json MakeObject();

    enum class EqualKeys { LaterHolds, Refused };

    // Comments and a byte order mark are allowed; of two equal keys the later value holds, or the text is
    // refused.
    static Json Parse(std::string_view text, std::string_view fileName = {},
                      EqualKeys equalKeys = EqualKeys::LaterHolds);
    static Json FromMessagePack(std::string_view bytes, std::string_view fileName = {});
    // Compact unless an indent is given.
    std::string Dump(int indent = -1) const;
    std::string ToMessagePack() const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
    bool IsBool() const { return std::holds_alternative<bool>(_value); }
    bool IsInt() const { return std::holds_alternative<std::int64_t>(_value); }
    bool IsNumber() const { return IsInt() || std::holds_alternative<double>(_value); }
    bool IsString() const { return std::holds_alternative<std::string>(_value); }
    bool IsArray() const { return std::holds_alternative<Array>(_value); }
    bool IsObject() const { return std::holds_alternative<Object>(_value); }
    // "null", "a number", "an object" and so on, for error messages.
    std::string_view KindName() const;

    bool AsBool() const;
    // Also takes a whole number that was written with a fraction, like 2.0.
    std::int64_t AsInt() const;
    double AsDouble() const;
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    const std::string& AsString() const;
    const Array& Items() const;
    Array& Items();
    const Object& Members() const;
    Object& Members();

    // Null when the key is missing or this is no object.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    // An exact match if there is one, else the first match without regard to case.
    const Json* FindIgnoreCase(std::string_view key) const;
    const Json& At(std::string_view key) const;

    // Set and Push turn a null into an object or an array. Both return the stored value.
    Json& Set(std::string_view key, Json value);
    Json& Push(Json value);
    bool Erase(std::string_view key);

    bool operator==(const Json& other) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> _value;
};

// A way into a document, one key or index after another.
using JsonPath = std::vector<std::variant<std::string, std::size_t>>;

// Compares ASCII letters without regard to case.
bool EqualsIgnoreCase(std::string_view left, std::string_view right);

}  // namespace engine
