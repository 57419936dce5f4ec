#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <fmt/format.h>

// BOOST_DESCRIBE_ENUM takes at most 52 enumerators. This defines and names a scoped enumeration of any
// length, whose enumerators count up from 0 or from the last `= number`. Use it at namespace scope.
#define ENGINE_DEFINE_LARGE_ENUM(E, ...)                                   \
    enum class E { __VA_ARGS__ };                                          \
    inline std::span<const ::engine::EnumEntry> LargeEnumEntries(E) {      \
        static const auto entries = ::engine::ParseEnumList(#__VA_ARGS__); \
        return entries;                                                    \
    }

namespace engine {

struct EnumEntry {
    std::string_view Name;
    std::int64_t Value;
};

std::vector<EnumEntry> ParseEnumList(std::string_view enumerators);

template <class E>
concept LargeEnum = std::is_enum_v<E> && requires(E value) { LargeEnumEntries(value); };

template <class E>
concept NamedEnum =
    std::is_enum_v<E> && (boost::describe::has_describe_enumerators<E>::value || LargeEnum<E>);

namespace detail {
template <template <class...> class List, class... D>
constexpr std::array<EnumEntry, sizeof...(D)> MakeEnumEntries(List<D...>) {
    return {EnumEntry{D::name, static_cast<std::int64_t>(D::value)}...};
}

std::string EnumName(std::span<const EnumEntry> entries, std::int64_t value);
std::optional<std::int64_t> ParseEnum(std::span<const EnumEntry> entries, std::string_view text);
}  // namespace detail

template <NamedEnum E>
std::span<const EnumEntry> EnumEntries() {
    if constexpr (LargeEnum<E>) {
        return LargeEnumEntries(E{});
    } else {
        static constexpr auto entries = detail::MakeEnumEntries(boost::describe::describe_enumerators<E>{});
        return entries;
    }
}

// The enumerator's name; a value without one gives its number.
template <NamedEnum E>
std::string EnumName(E value) {
    return detail::EnumName(EnumEntries<E>(), static_cast<std::int64_t>(value));
}

// Takes a name (exactly, then without regard to case) or a decimal number, named or not.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text) {
    const auto value = detail::ParseEnum(EnumEntries<E>(), text);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

// Every enumerator, in the order of declaration.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumEntry& entry : EnumEntries<E>()) {
        values.push_back(static_cast<E>(entry.Value));
    }
    return values;
}

}  // namespace engine

template <engine::NamedEnum E>
struct fmt::formatter<E, char> : fmt::formatter<fmt::string_view> {
    template <class Context>
    auto format(E value, Context& context) const {
        return fmt::formatter<fmt::string_view>::format(engine::EnumName(value), context);
    }
};
