/*
 * Builds a form of name=value pairs joined by "&". The Add overloads turn each value into text,
 * and AddPair escapes it and appends it.
 */
#include "analytics/events/post_body.hpp"

#include <fmt/format.h>

#include "engine/data/number_text.hpp"

namespace moraine {

namespace {

// Room reserved up front, not a limit; a longer form still grows.
constexpr std::size_t UsualSize = 1024;

bool NeedsEscape(char c) {
    // "%" is among these because it starts an escape: "50%" must go out as "50%25".
    return c == '%' || c == '&' || c == '+' || c == '\r' || c == '\n';
}

}  // namespace

PostBody::PostBody(Filter filter) : _filter(filter) {
    _text.reserve(UsualSize);
}

void PostBody::Add(std::string_view name, const std::string& value) {
    if (_filter) {
        AddPair(name, _filter(value));
    } else {
        AddPair(name, value);
    }
}

void PostBody::Add(std::string_view name, std::int64_t value) {
    AddPair(name, std::to_string(value));
}

void PostBody::Add(std::string_view name, float value) {
    AddPair(name, engine::FloatText(value));
}

void PostBody::AddPair(std::string_view name, std::string_view value) {
    // The first pair gets no separator, so the form never starts with "&".
    if (!_text.empty()) {
        _text += '&';
    }
    _text.append(name) += '=';
    for (const char c : value) {
        if (NeedsEscape(c)) {
            // The escaped characters are all ASCII, so the number is never negative and two digits
            // are enough: "a&b" becomes "a%26b".
            _text += fmt::format("%{:02X}", static_cast<int>(c));
        } else {
            _text += c;
        }
    }
}

}  // namespace moraine
