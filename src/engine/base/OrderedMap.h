#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

// A map that is walked in the order its keys were first added. Keys only need ==, and are searched one by one, which
// suits the small tables of a game; use std::unordered_map for thousands of keys. As with a vector, adding or removing
// an entry invalidates references to the others.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) {
            Set(key, value);
        }
    }

    // Null when the key is absent.
    template <class K = Key>
    Value* Find(const K& key) {
        const size_t index = IndexOf(key);
        return index < size() ? &m_entries[index].second : nullptr;
    }
    template <class K = Key>
    const Value* Find(const K& key) const {
        return const_cast<OrderedMap*>(this)->Find(key);
    }
    template <class K = Key>
    bool Contains(const K& key) const {
        return IndexOf(key) < size();
    }

    // Throws std::out_of_range when the key is absent.
    template <class K = Key>
    Value& At(const K& key) {
        if (Value* value = Find(key)) {
            return *value;
        }
        throw std::out_of_range("The key is not in the map");
    }
    template <class K = Key>
    const Value& At(const K& key) const {
        return const_cast<OrderedMap*>(this)->At(key);
    }

    template <class K = Key>
    Value GetOr(const K& key, Value fallback = {}) const {
        const Value* value = Find(key);
        return value ? *value : std::move(fallback);
    }

    Value& operator[](const Key& key) {
        Value* value = Find(key);
        return value ? *value : m_entries.emplace_back(key, Value()).second;
    }

    // A key that is already there keeps its place.
    void Set(Key key, Value value) {
        if (Value* existing = Find(key)) {
            *existing = std::move(value);
        } else {
            m_entries.emplace_back(std::move(key), std::move(value));
        }
    }

    // False, changing nothing, when the key is already there.
    bool TryAdd(Key key, Value value) {
        if (Contains(key)) {
            return false;
        }
        m_entries.emplace_back(std::move(key), std::move(value));
        return true;
    }

    // Throws std::invalid_argument when the key is already there.
    void Add(Key key, Value value) {
        if (!TryAdd(std::move(key), std::move(value))) {
            throw std::invalid_argument("The key is already in the map");
        }
    }

    template <class K = Key>
    bool Remove(const K& key) {
        const size_t index = IndexOf(key);
        if (index == size()) {
            return false;
        }
        m_entries.erase(m_entries.begin() + index);
        return true;
    }

    // The predicate is given each (key, value) pair.
    template <class Predicate>
    size_t RemoveIf(Predicate predicate) {
        return std::erase_if(m_entries, predicate);
    }

    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        for (const auto& entry : m_entries) {
            keys.push_back(entry.first);
        }
        return keys;
    }

    std::vector<Value> Values() const {
        std::vector<Value> values;
        for (const auto& entry : m_entries) {
            values.push_back(entry.second);
        }
        return values;
    }

    void reserve(size_t count) { m_entries.reserve(count); }
    size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    void clear() { m_entries.clear(); }
    auto begin() { return m_entries.begin(); }
    auto end() { return m_entries.end(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

    // Equal maps have the same entries in the same order.
    bool operator==(const OrderedMap& other) const { return m_entries == other.m_entries; }

private:
    template <class K>
    size_t IndexOf(const K& key) const {
        size_t index = 0;
        while (index < size() && !(m_entries[index].first == key)) {
            ++index;
        }
        return index;
    }

    std::vector<value_type> m_entries;
};
