// The only file that includes the JSON library, which is slow to compile.
#include <cmath>
#include <optional>
#include <unordered_map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/data/json.hpp"

namespace engine {
namespace {

using Library = nlohmann::ordered_json;

// Gives the first key that is given twice, when they are refused.
std::optional<std::string> MergeEqualKeys(Json::Object& members, Json::EqualKeys equalKeys) {
    // Maps each key to its index in `merged`, so that a large object does not need a search
    // through all members for every key.
    std::unordered_map<std::string, std::size_t> places;
    Json::Object merged;
    merged.reserve(members.size());
    for (Json::Member& member : members) {
        // `merged.size()` is the index that a new member is about to get. With
        // `{"a":1,"b":2,"a":3}` the second "a" finds index 0, and the result is a = 3, b = 2: the
        // first place with the last value.
        const auto [place, isNew] = places.try_emplace(member.first, merged.size());
        if (isNew) {
            merged.push_back(std::move(member));
        } else if (equalKeys == Json::EqualKeys::Refused) {
            // `members` is partly moved from at this point, so the caller has to give up the
            // document.
            return member.first;
        } else {
            merged[place->second].second = std::move(member.second);
        }
    }
    members = std::move(merged);
    return std::nullopt;
}

// Builds a Json from the parser's events. Declared sizes are never trusted, so memory stays in proportion
// to the input.
class Builder final : public nlohmann::json_sax<Library> {
public:
    explicit Builder(Json::EqualKeys equalKeys = Json::EqualKeys::LaterHolds) : _equalKeys(equalKeys) {}

    Json Read(std::string_view input, Library::input_format_t format, std::string_view fileName) {
        // The first `true` refuses anything after the value, the second skips comments. A handler
        // that returns false stops the parser, and must set `_error` first, as that becomes the
        // message.
        if (!Library::sax_parse(input.begin(), input.end(), this, format, true, true)) {
            throw DataError(fileName.empty() ? _error : fmt::format("{}: {}", fileName, _error));
        }
        // Empties the builder's result, so each builder serves for one document.
        return std::move(_root);
    }

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(std::int64_t value) override { return Add(value); }
    bool number_unsigned(std::uint64_t value) override {
        // Numbers above INT64_MAX do not fit the integer kind and become doubles, which may round
        // their last digits.
        return Add(value > INT64_MAX ? Json(static_cast<double>(value)) : Json(value));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    // There is no kind for binary data, so MessagePack bytes become a string as they are.
    bool binary(binary_t& bytes) override { return Add(std::string(bytes.begin(), bytes.end())); }
    bool start_array(std::size_t) override { return Open(Json::MakeArray()); }
    bool end_array() override { return Close(); }
    bool start_object(std::size_t) override { return Open(Json::MakeObject()); }
    bool key(std::string& name) override {
        // Adds the member with a null, which the next `Add` replaces. If the value is a container,
        // that happens when it closes.
        _open.back().Members().emplace_back(std::move(name), Json());
        return true;
    }
    bool end_object() override {
        // Equal keys are merged only once the object is complete, because `Add` needs the member
        // being filled to be the last one.
        if (const std::optional<std::string> twice = MergeEqualKeys(_open.back().Members(), _equalKeys)) {
            _error = fmt::format("the key \"{:.80}\" is given twice", *twice);
            return false;
        }
        return Close();
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
        const std::string_view message = error.what();
        // The library puts a code in brackets before its message; the text starts after the "] ",
        // or at the beginning when there is none.
        const std::size_t codeEnd = message.find("] ");
        _error = message.substr(codeEnd == std::string_view::npos ? 0 : codeEnd + 2, MaxErrorLength);
        return false;
    }

private:
    static constexpr std::size_t MaxErrorLength = 300;

    bool Add(Json value) {
        // With no container open, the value is the document itself.
        if (_open.empty()) {
            _root = std::move(value);
        } else if (_open.back().IsArray()) {
            _open.back().Push(std::move(value));
        } else {
            _open.back().Members().back().second = std::move(value);
        }
        return true;
    }

    bool Open(Json container) {
        // The 129th nested container is refused. This also bounds the recursion of `ToLibrary` for
        // a parsed document.
        if (_open.size() == Json::MaxDepth) {
            _error = fmt::format("nested more than {} levels deep", Json::MaxDepth);
            return false;
        }
        _open.push_back(std::move(container));
        return true;
    }

    bool Close() {
        Json container = std::move(_open.back());
        // The container must be off the stack before `Add` runs, so that it goes into its parent
        // and not into itself.
        _open.pop_back();
        return Add(std::move(container));
    }

    Json::EqualKeys _equalKeys;
    Json _root;
    // The containers not yet closed, the innermost last. Each joins its parent only when it
    // closes.
    std::vector<Json> _open;
    std::string _error;
};

Library ToLibrary(const Json& json) {
    if (json.IsNull()) {
        return nullptr;
    }
    if (json.IsBool()) {
        return json.AsBool();
    }
    if (json.IsString()) {
        return json.AsString();
    }
    // Has to come before the `IsNumber` test, which holds for integers too and would send them
    // through a double.
    if (json.IsInt()) {
        return json.AsInt();
    }
    if (json.IsNumber()) {
        const double number = json.AsDouble();
        // Whole doubles below 2^53 are written as integers, so 2.0 comes out as 2; such a value
        // reads back as an integer, which still compares equal. NaN and infinity fail the test and
        // stay doubles.
        const bool isWhole = number == std::trunc(number) && std::abs(number) < 0x1p53;
        return isWhole ? Library(json.AsInt()) : Library(number);
    }
    if (json.IsArray()) {
        Library items = Library::array();
        for (const Json& item : json.Items()) {
            items.push_back(ToLibrary(item));
        }
        return items;
    }
    Library members = Library::object();
    for (const auto& [key, value] : json.Members()) {
        // Assigning by key means that of two equal keys in a hand-built object the later value
        // holds, as in parsing.
        members[key] = ToLibrary(value);
    }
    return members;
}

}  // namespace

Json Json::Parse(std::string_view text, std::string_view fileName, EqualKeys equalKeys) {
    return Builder(equalKeys).Read(text, Library::input_format_t::json, fileName);
}

Json Json::FromMessagePack(std::string_view bytes, std::string_view fileName) {
    return Builder().Read(bytes, Library::input_format_t::msgpack, fileName);
}

std::string Json::Dump(int indent) const {
    // `false` writes letters beyond ASCII as they are, without escapes. With `replace`, invalid
    // UTF-8 turns into the replacement character; the library's default would throw.
    return ToLibrary(*this).dump(indent, ' ', false, Library::error_handler_t::replace);
}

std::string Json::ToMessagePack() const {
    std::string bytes;
    Library::to_msgpack(ToLibrary(*this), bytes);
    return bytes;
}

}  // namespace engine
