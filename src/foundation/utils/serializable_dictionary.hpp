#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/data/ordered_map.hpp"
#include "engine/scene/fields.hpp"

namespace moraine {

// What every table that a template stores has in common.
class SerializableDictionaryBase {
public:
    // What every wrapper of a stored value has in common.
    struct Storage {};

    virtual ~SerializableDictionaryBase() = default;

    // The map becomes the two stored arrays.
    virtual void OnBeforeSerialize() = 0;
    // The two stored arrays become the map. Arrays that are missing or of unequal length change nothing; of
    // equal keys the last holds.
    virtual void OnAfterDeserialize() = 0;
};

// A table that lives as a map and is stored as two parallel arrays, one of keys and one of values. Look-ups
// use the map alone; the arrays exist only around a store or a load. A template gives the table as a JSON
// object, which is read into the arrays and then loaded.
template <class TKey, class TValue, class TValueStorage>
class BasicSerializableDictionary : public SerializableDictionaryBase {
public:
    using Pair = std::pair<TKey, TValue>;
    using KeyView = typename engine::OrderedMap<TKey, TValue>::KeyView;

    BasicSerializableDictionary() = default;
    template <class Map>
    explicit BasicSerializableDictionary(const Map& dict) {
        CopyFrom(dict);
    }

    // Replaces the whole content.
    template <class Map>
    void CopyFrom(const Map& dict) {
        m_dict.clear();
        for (const auto& [key, value] : dict) {
            m_dict.Set(key, value);
        }
    }

    // Throws std::out_of_range, naming the key, when it is missing.
    const TValue& operator[](KeyView key) const { return m_dict.At(key); }
    // Adds the pair, or replaces the value.
    void Set(TKey key, TValue value) { m_dict.Set(std::move(key), std::move(value)); }

    std::vector<TKey> Keys() const { return m_dict.Keys(); }
    std::vector<TValue> Values() const { return m_dict.Values(); }
    std::size_t Count() const { return m_dict.size(); }
    bool ContainsKey(KeyView key) const { return m_dict.Contains(key); }
    // Throws std::invalid_argument when the key is there already.
    void Add(TKey key, TValue value) { m_dict.Add(std::move(key), std::move(value)); }
    bool Remove(KeyView key) { return m_dict.Erase(key); }
    // The default value and false when the key is missing.
    bool TryGetValue(KeyView key, TValue& value) const {
        const TValue* found = m_dict.Find(key);
        value = found ? *found : TValue{};
        return found != nullptr;
    }
    void Clear() { m_dict.clear(); }

    void Add(const Pair& pair) { Add(pair.first, pair.second); }
    bool Contains(const Pair& pair) const {
        const TValue* found = m_dict.Find(pair.first);
        return found && *found == pair.second;
    }
    bool Remove(const Pair& pair) { return Contains(pair) && Remove(pair.first); }
    // Writes the pairs from `arrayIndex` on; throws std::out_of_range when they do not fit.
    void CopyTo(std::vector<Pair>& array, std::size_t arrayIndex) const {
        if (arrayIndex > array.size() || array.size() - arrayIndex < Count()) {
            throw std::out_of_range("The pairs do not fit into the array");
        }
        for (const Pair& pair : m_dict) {
            array[arrayIndex++] = pair;
        }
    }
    bool IsReadOnly() const { return false; }
    auto begin() const { return m_dict.begin(); }
    auto end() const { return m_dict.end(); }

    void OnBeforeSerialize() override {
        m_keys.emplace();
        m_values.emplace(Count());
        std::size_t i = 0;
        for (const auto& [key, value] : m_dict) {
            m_keys->push_back(key);
            SetValue(*m_values, i++, value);
        }
    }

    void OnAfterDeserialize() override {
        if (!m_keys || !m_values || m_keys->size() != m_values->size()) {
            return;
        }
        m_dict.clear();
        for (std::size_t i = 0; i < m_keys->size(); ++i) {
            m_dict.Set((*m_keys)[i], GetValue(*m_values, i));
        }
        m_keys.reset();
        m_values.reset();
    }

    // The stored form; present only around a store or a load.
    std::optional<std::vector<TKey>> m_keys;
    std::optional<std::vector<TValueStorage>> m_values;

protected:
    template <class K, class V, class S>
    friend void ReadField(const engine::Json& json, BasicSerializableDictionary<K, V, S>& table,
                          engine::FieldReader& reader);

    virtual void SetValue(std::vector<TValueStorage>& storage, std::size_t i, const TValue& value) = 0;
    virtual TValue GetValue(const std::vector<TValueStorage>& storage, std::size_t i) const = 0;

private:
    engine::OrderedMap<TKey, TValue> m_dict;
};

// The wrapper of one stored value.
template <class T>
struct SerializableDictionaryStorage : SerializableDictionaryBase::Storage {
    T data{};
};

// With no `TValueStorage` the stored array holds the values themselves; with one, which derives from
// `SerializableDictionaryStorage<TValue>`, a fresh wrapper for each value.
template <class TKey, class TValue, class TValueStorage = void>
class SerializableDictionary : public BasicSerializableDictionary<TKey, TValue, TValueStorage> {
    static_assert(std::is_base_of_v<SerializableDictionaryStorage<TValue>, TValueStorage>);

public:
    using BasicSerializableDictionary<TKey, TValue, TValueStorage>::BasicSerializableDictionary;

protected:
    void SetValue(std::vector<TValueStorage>& storage, std::size_t i, const TValue& value) override {
        storage[i] = TValueStorage{};
        storage[i].data = value;
    }
    TValue GetValue(const std::vector<TValueStorage>& storage, std::size_t i) const override {
        return storage[i].data;
    }
};

template <class TKey, class TValue>
class SerializableDictionary<TKey, TValue, void> : public BasicSerializableDictionary<TKey, TValue, TValue> {
public:
    using BasicSerializableDictionary<TKey, TValue, TValue>::BasicSerializableDictionary;

protected:
    void SetValue(std::vector<TValue>& storage, std::size_t i, const TValue& value) override {
        storage[i] = value;
    }
    TValue GetValue(const std::vector<TValue>& storage, std::size_t i) const override { return storage[i]; }
};

// A template's JSON object is the stored form: its members fill the two arrays, which are then loaded.
template <class TKey, class TValue, class TValueStorage>
void ReadField(const engine::Json& json, BasicSerializableDictionary<TKey, TValue, TValueStorage>& table,
               engine::FieldReader& reader) {
    auto& keys = table.m_keys.emplace();
    auto& values = table.m_values.emplace(json.Members().size());
    for (const auto& [name, item] : json.Members()) {
        TValue value{};
        reader.Value(item, value);
        keys.push_back(engine::FromJson<TKey>(engine::Json(name)));
        table.SetValue(values, keys.size() - 1, value);
    }
    table.OnAfterDeserialize();
}

}  // namespace moraine
