/*
 * Keeps key-value pairs in a vector and looks keys up by scanning it from the front. Set, Add and
 * GetOrAdd append only after a look-up has missed, which keeps keys from repeating; they differ in
 * what they do with a key that is there, which is to replace its value, throw, or leave it alone.
 * At and Add turn the key into text with KeyText for the errors they throw.
 */
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/data/enum_names.hpp"

namespace engine {

namespace detail {
[[noreturn]] void ThrowMissingKey(std::string_view key);
[[noreturn]] void ThrowDuplicateKey(std::string_view key);
}  // namespace detail

// How a map key is written in JSON and in error messages.
template <class K>
std::string KeyText(const K& key) {
    // Tested before the plain enum case, which would write the key as its number.
    if constexpr (NamedEnum<K>) {
        return EnumName(key);
    } else if constexpr (std::is_enum_v<K> || std::is_integral_v<K>) {
        return std::to_string(static_cast<long long>(key));
    } else if constexpr (std::is_convertible_v<const K&, std::string_view>) {
        return std::string(std::string_view(key));
    } else {
        // A key type without a text form still compiles; its errors show a question mark.
        return "?";
    }
}

// A small map that iterates in insertion order. Look-ups are linear, and adding or removing an entry
// invalidates references to the others.
template <class K, class V>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using KeyView = std::conditional_t<std::is_same_v<K, std::string>, std::string_view, const K&>;

    OrderedMap() = default;
    // Goes through Set, so a repeated key keeps its first place and gets its last value: {a, 1},
    // {b, 2}, {a, 3} gives a = 3, then b = 2.
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) {
            Set(key, value);
        }
    }

    // With std::string keys the parameter is a string_view, so looking up a literal builds no
    // temporary string.
    const V* Find(KeyView key) const {
        for (const auto& entry : _entries) {
            if (entry.first == key) {
                return &entry.second;
            }
        }
        return nullptr;
    }
    // The cast takes away only the const that as_const has just put on; the map itself is not
    // const here.
    V* Find(KeyView key) { return const_cast<V*>(std::as_const(*this).Find(key)); }
    bool Contains(KeyView key) const { return Find(key) != nullptr; }

    // Throws std::out_of_range, naming the key, when it is missing.
    const V& At(KeyView key) const {
        if (const V* value = Find(key)) {
            return *value;
        }
        detail::ThrowMissingKey(KeyText(key));
    }
    V& At(KeyView key) { return const_cast<V&>(std::as_const(*this).At(key)); }

    // Returns a copy and does not add a missing key, unlike GetOrAdd.
    V GetOr(KeyView key, V fallback = {}) const {
        const V* value = Find(key);
        return value ? *value : fallback;
    }

    // Adds the entry, or replaces its value where it stands.
    V& Set(K key, V value) {
        if (V* existing = Find(key)) {
            return *existing = std::move(value);
        }
        // The look-up only viewed the key, so it is still whole and can be moved from now.
        return _entries.emplace_back(std::move(key), std::move(value)).second;
    }

    // Throws std::invalid_argument when the key is there already.
    V& Add(K key, V value) {
        if (Contains(key)) {
            detail::ThrowDuplicateKey(KeyText(key));
        }
        return _entries.emplace_back(std::move(key), std::move(value)).second;
    }

    // The initial value counts only for a new key; for one that is there it is dropped.
    V& GetOrAdd(K key, V initial = {}) {
        if (V* existing = Find(key)) {
            return *existing;
        }
        return _entries.emplace_back(std::move(key), std::move(initial)).second;
    }

    // Later entries move up one place, so the order is kept. The loop must end right after the
    // erase, which invalidates its iterator.
    bool Erase(KeyView key) {
        for (auto entry = _entries.begin(); entry != _entries.end(); ++entry) {
            if (entry->first == key) {
                _entries.erase(entry);
                return true;
            }
        }
        return false;
    }

    // The keys are copies, so a caller can walk through them while erasing from the map.
    std::vector<K> Keys() const {
        std::vector<K> keys;
        for (const auto& entry : _entries) {
            keys.push_back(entry.first);
        }
        return keys;
    }

    // In the same order as Keys: with the map unchanged in between, position n in both belongs to
    // the same entry.
    std::vector<V> Values() const {
        std::vector<V> values;
        for (const auto& entry : _entries) {
            values.push_back(entry.second);
        }
        return values;
    }

    void clear() { _entries.clear(); }
    bool empty() const { return _entries.empty(); }
    std::size_t size() const { return _entries.size(); }
    // Callers may change values through these but must leave keys alone, since no check for
    // duplicates runs here.
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    // Compares the vectors, so maps with the same entries in a different order are unequal.
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<value_type> _entries;
};

}  // namespace engine
