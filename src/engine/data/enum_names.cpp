/*
 * Turns the text of an enumerator list into name and value pairs, and looks up names and values in
 * such pairs.
 */
#include "engine/data/enum_names.hpp"

#include <algorithm>

#include "engine/data/json.hpp"
#include "engine/data/number_text.hpp"

namespace engine {
namespace {

std::string_view Trim(std::string_view text) {
    // For spaces alone the search gives npos, so the minimum removes everything, and below `npos +
    // 1` wraps to 0.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

}  // namespace

// The names are views into `enumerators`, so that text must outlive the entries, as the macro's
// literal does.
std::vector<EnumEntry> ParseEnumList(std::string_view enumerators) {
    std::vector<EnumEntry> entries;
    std::int64_t next = 0;
    while (!Trim(enumerators).empty()) {
        const std::string_view item = enumerators.substr(0, enumerators.find(','));
        enumerators.remove_prefix(std::min(item.size() + 1, enumerators.size()));
        const std::size_t equals = item.find('=');
        if (equals != std::string_view::npos) {
            next = ParseInt64(item.substr(equals + 1)).value();
        }
        // `A, B = 5, C` gives 0, 5 and 6.
        entries.push_back({Trim(item.substr(0, equals)), next++});
    }
    return entries;
}

std::string detail::EnumName(std::span<const EnumEntry> entries, std::int64_t value) {
    const auto entry = std::ranges::find(entries, value, &EnumEntry::Value);
    return entry == entries.end() ? std::to_string(value) : std::string(entry->Name);
}

std::optional<std::int64_t> detail::ParseEnum(std::span<const EnumEntry> entries, std::string_view text) {
    text = Trim(text);
    // The exact pass comes first, so that names differing only in case stay distinct.
    for (const EnumEntry& entry : entries) {
        if (entry.Name == text) {
            return entry.Value;
        }
    }
    for (const EnumEntry& entry : entries) {
        if (EqualsIgnoreCase(entry.Name, text)) {
            return entry.Value;
        }
    }
    return ParseInt(text);
}

}  // namespace engine
