#pragma once

#include <memory>
#include <type_traits>
#include <unordered_map>

#include <boost/describe/members.hpp>

#include "engine/data/binding.hpp"

namespace moraine {

namespace ObjectExtensions {

// Replaces what a fresh copy still shares with its source: the targets of its shared pointers.
class Unsharer {
public:
    template <class T>
    void Visit(std::shared_ptr<T>& pointer) {
        static_assert(!std::is_polymorphic_v<T> || std::is_final_v<T>, "A copy through a base would slice");
        if (!pointer) {
            return;
        }
        if (const auto known = _visited.find(pointer.get()); known != _visited.end()) {
            pointer = std::static_pointer_cast<T>(known->second);
            return;
        }
        const auto copy = std::make_shared<std::remove_const_t<T>>(*pointer);
        _visited.emplace(pointer.get(), copy);
        pointer = copy;
        Visit(*copy);
    }

    template <class T>
    void Visit(T& value) {
        if constexpr (engine::Record<T>) {
            [&]<template <class...> class List, class... D>(List<D...>) {
                (Visit(value.*D::pointer), ...);
            }(engine::detail::MembersOf<T>{});
        } else if constexpr (engine::detail::IsA<T, std::optional>) {
            if (value) {
                Visit(*value);
            }
        } else if constexpr (engine::detail::Map<T>) {
            for (auto& entry : value) {
                Visit(entry.second);
            }
        } else if constexpr (engine::detail::Sequence<T>) {
            for (auto&& item : value) {
                Visit(item);
            }
        }
    }

private:
    std::unordered_map<const void*, std::shared_ptr<void>> _visited;
};

// A deep copy: every object that described members reach is copied once, and events lose their subscribers.
// For a record without pointers, such as a card or the hero's data, an ordinary copy is the same thing.
template <class T>
T Copy(const T& original) {
    T copy = original;
    Unsharer().Visit(copy);
    return copy;
}

}  // namespace ObjectExtensions

}  // namespace moraine
