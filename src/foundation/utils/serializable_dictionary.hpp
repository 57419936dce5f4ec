#pragma once

#include <optional>
#include <vector>

#include "engine/data/ordered_map.hpp"

namespace moraine {

// A table that can be stored as two parallel arrays. A template gives it as a JSON object, like any map.
template <class TKey, class TValue>
class SerializableDictionary : public engine::OrderedMap<TKey, TValue> {
public:
    using engine::OrderedMap<TKey, TValue>::OrderedMap;

    template <class Map>
    void CopyFrom(const Map& dict) {
        engine::OrderedMap<TKey, TValue> pairs;
        for (const auto& [key, value] : dict) {
            pairs.Set(key, value);
        }
        engine::OrderedMap<TKey, TValue>::operator=(std::move(pairs));
    }

    void OnBeforeSerialize() {
        m_keys = this->Keys();
        m_values = this->Values();
    }

    // Arrays that are missing or of unequal length change nothing. Of equal keys the last holds.
    void OnAfterDeserialize() {
        if (!m_keys || !m_values || m_keys->size() != m_values->size()) {
            return;
        }
        this->clear();
        for (std::size_t i = 0; i < m_keys->size(); ++i) {
            this->Set((*m_keys)[i], (*m_values)[i]);
        }
        m_keys.reset();
        m_values.reset();
    }

    // The stored form; present only around a store or a load.
    std::optional<std::vector<TKey>> m_keys;
    std::optional<std::vector<TValue>> m_values;
};

}  // namespace moraine
