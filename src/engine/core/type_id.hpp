#pragma once

#include <string_view>

namespace engine {

// The name of a type with its namespaces; works for incomplete types.
template <class T>
constexpr std::string_view FullTypeName() {
    const std::string_view signature = __PRETTY_FUNCTION__;
    const auto start = signature.find("T = ") + 4;
    return signature.substr(start, signature.size() - start - 1);
}

template <class T>
constexpr std::string_view TypeName() {
    const std::string_view name = FullTypeName<T>();
    const auto separator = name.rfind("::", name.find('<'));
    return separator == std::string_view::npos ? name : name.substr(separator + 2);
}

// Identifies a type, complete or not, and points to its name.
using TypeId = const std::string_view*;

namespace detail {
template <class T>
inline constexpr std::string_view TypeTag = FullTypeName<T>();
}

template <class T>
constexpr TypeId TypeIdOf() {
    return &detail::TypeTag<T>;
}

}  // namespace engine
