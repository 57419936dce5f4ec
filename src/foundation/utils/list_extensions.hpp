#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/random.hpp"

namespace moraine {

namespace ListExtensions {

// Written out, since std::shuffle may order the same seed differently from one library to the next.
template <class List>
void Shuffle(List& list, engine::Random& random = engine::Random::Shared()) {
    for (int count = static_cast<int>(std::size(list)); count > 1; --count) {
        std::ranges::swap(list[random.Below(count)], list[count - 1]);
    }
}

template <class T>
void AddIfNotContains(std::vector<T>& source, const std::type_identity_t<T>& element) {
    if (std::find(source.begin(), source.end(), element) == source.end()) {
        source.push_back(element);
    }
}

// The first item whose member equals `key`, or null.
template <class List, class Member, class Key>
auto* FindBy(List& source, Member member, const Key& key) {
    const auto found = std::ranges::find(source, key, member);
    return found == source.end() ? nullptr : &*found;
}

template <class List, class Action>
List& ForEach(List& source, Action action) {
    for (auto& item : source) {
        action(item);
    }
    return source;
}

}  // namespace ListExtensions

}  // namespace moraine
