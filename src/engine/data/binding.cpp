/*
 * Supplies the parts of JSON reading that need no templates: the place being read, the conversion
 * of single values, and the return of members that the reader did not know. While a value is read,
 * nested `Step` objects extend and shorten the place, which errors and notes put in front of their
 * text. If records are listed, the same steps are also kept as a `JsonPath`. After the data is
 * written again, `KeepUnknownMembers` follows those paths through the old and the new document.
 */
#include "engine/data/binding.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/data/number_text.hpp"

namespace engine {

// `_length` is the path's size before this step, and the destructor cuts back to it. In
// "Cards[3]", the key "Rarity" gives "Cards[3].Rarity", and the end of the step leaves the first 8
// characters. A key at the root gets no dot.
JsonContext::Step::Step(JsonContext& context, std::string_view key)
    : _context(context), _length(context._path.size()) {
    if (_length > 0) {
        context._path += '.';
    }
    context._path += key;
    if (context._records) {
        // Kept as separate steps besides the text, since a key may itself contain a dot or a
        // bracket.
        context._where.emplace_back(std::string(key));
    }
}

JsonContext::Step::Step(JsonContext& context, std::size_t index)
    : _context(context), _length(context._path.size()) {
    context._path += fmt::format("[{}]", index);
    if (context._records) {
        context._where.emplace_back(index);
    }
}

// Steps must end in the reverse order of their start, which scopes ensure. This also happens when
// an error unwinds them, so a reader that catches a DataError goes on at the right place. The
// `pop_back` matches the constructor's `emplace_back` only if listing was switched on before the
// first step.
JsonContext::Step::~Step() {
    _context._path.resize(_length);
    if (_context._records) {
        _context._where.pop_back();
    }
}

void JsonContext::NoteRecord() {
    // A record read in parts is listed once for each; the later ones find nothing left to keep.
    if (_records) {
        _records->push_back(_where);
    }
}

void JsonContext::NoteUnknownKey() {
    if (_records) {
        _unknownKeys.push_back(_where);
    }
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

// An array or object is named by its kind only; any other value is shown itself, cut to 80
// characters.
void JsonContext::FailExpected(std::string_view expected, const Json& found) const {
    const bool isContainer = found.IsArray() || found.IsObject();
    Fail(fmt::format("expected {}, found {:.80}", expected, isContainer ? found.KindName() : found.Dump()));
}

namespace {

// Changes only the letters A to Z; all other bytes, such as those of UTF-8 sequences, stay as they
// are.
std::string LowerCase(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') {
            letter = static_cast<char>(letter - 'A' + 'a');
        }
    }
    return lower;
}

// A key as the reader found it, ignoring case, and as the writer wrote it, exactly.
const Json* Into(const Json* json, const JsonPath& where, bool asRead) {
    for (const auto& step : where) {
        if (json == nullptr) {
            return nullptr;
        }
        if (const std::string* key = std::get_if<std::string>(&step)) {
            json = asRead ? json->FindIgnoreCase(*key) : json->Find(*key);
        } else {
            const std::size_t index = std::get<std::size_t>(step);
            // The written document may have fewer items than the one read, so an index past the
            // end means that the place is gone.
            json = json->IsArray() && index < json->Items().size() ? &json->Items()[index] : nullptr;
        }
    }
    return json && json->IsObject() ? json : nullptr;
}

}  // namespace

void KeepUnknownMembers(const Json& read, const std::vector<JsonPath>& records,
                        const std::vector<JsonPath>& unknownKeys, Json& written) {
    // Taken by value because the last step, the entry's key, is cut off to leave the path of the
    // map around it.
    for (JsonPath where : unknownKeys) {
        const std::string key = std::get<std::string>(where.back());
        where.pop_back();
        const Json* from = Into(&read, where, true);
        // `Into` is const to serve both documents; the cast is allowed because `written` itself is
        // not const. Each path is followed anew from the root, so no pointer outlives an append
        // made for an earlier path.
        Json* to = const_cast<Json*>(Into(&written, where, false));
        // A key that this version cannot read is one that it never writes.
        if (from != nullptr && to != nullptr && from->Find(key) != nullptr &&
            to->FindIgnoreCase(key) == nullptr) {
            to->Members().emplace_back(key, *from->Find(key));
        }
    }
    for (const JsonPath& where : records) {
        const Json* from = Into(&read, where, true);
        Json* to = const_cast<Json*>(Into(&written, where, false));
        if (from == nullptr || to == nullptr) {
            continue;
        }
        // Keys are compared without case, as the reader matches them: {"id": 1, "Extra": 2}
        // written back as {"Id": 1} gains only "Extra". A known member is not replaced, even if it
        // holds a record with unknown members; that record has a path of its own in `records`.
        std::unordered_set<std::string> known;
        for (const auto& [key, value] : to->Members()) {
            known.insert(LowerCase(key));
        }
        for (const auto& [key, value] : from->Members()) {
            if (!known.contains(LowerCase(key))) {
                to->Members().emplace_back(key, value);
            }
        }
    }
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
    // Whole numbers and texts are taken without a detour through double, which cannot hold every
    // 64-bit value exactly.
    if (json.IsInt()) {
        return json.AsInt();
    }
    if (json.IsString()) {
        return ParseInt64(json.AsString());
    }
    const auto number = NumberOf(json);
    // 3.0 passes as 3, and 2.5 is refused. NaN fails the first comparison, as it equals nothing;
    // infinity equals its own truncation and is stopped by the bound of 2^63, past which the value
    // would not fit in 64 bits.
    if (!number || *number != std::trunc(*number) || std::abs(*number) >= 0x1p63) {
        return std::nullopt;
    }
    return json.AsInt();
}

}  // namespace

// Takes true and false, the same words as text in any case, and whole numbers, where all but 0
// mean true. A number such as 0.5 is not whole and fails.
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
    // Both ends are allowed. `ReadScalar` casts the result to the member's type, so the check must
    // come first: 300 for an 8-bit unsigned member fails with "0 to 255" instead of wrapping to
    // 44.
    if (*number < min || *number > max) {
        context.FailExpected(fmt::format("{} to {}", min, max), json);
    }
    return *number;
}

double ReadDouble(const Json& json, double limit, const JsonContext& context) {
    const auto number = NumberOf(json);
    // Written as a negated `<=` so that NaN, for which every such comparison is false, fails too.
    // The limit is the largest value of the member's type, so infinity fails, as does 1e39 for a
    // float.
    if (!number || !(std::abs(*number) <= limit)) {
        context.FailExpected("a number", json);
    }
    return *number;
}

// Null gives an empty text, and numbers and booleans give their JSON form, so 12 becomes "12".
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
    // Values parsed from text are checked as well as numbers. Null, booleans, arrays and objects
    // leave `value` empty and end in the error, which lists the names allowed.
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

// The result refers into `json` and must not outlive it. `ReadMembers` calls this only for the
// check and ignores the result.
const Json::Object& ReadObject(const Json& json, const JsonContext& context) {
    if (!json.IsObject()) {
        context.FailExpected("an object", json);
    }
    return json.Members();
}

}  // namespace detail
}  // namespace engine
