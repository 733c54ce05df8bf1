/*
 * Couples an ordered map with four subjects: `Set` and `Remove` look the key up, edit the map and
 * then emit, so a subscriber that reads the map in its callback finds the change in place. Events
 * hold their own keys and values, not pointers into the map.
 */
#pragma once

#include "engine/async/Subject.h"
#include "engine/base/OrderedMap.h"

// A map in insertion order that reports its changes after making them. Setting a key that it has always reports a
// replacement, even with an equal value. Clearing it is a reset, not a run of removals.
template <class Key, class Value>
class ReactiveMap {
public:
    struct Change {
        Key key;
        Value value;
    };

    struct Replacement {
        Key key;
        Value oldValue;
        Value newValue;
    };

    ReactiveMap() = default;
    ReactiveMap(const ReactiveMap&) = delete;
    ReactiveMap& operator=(const ReactiveMap&) = delete;

    const OrderedMap<Key, Value>& Items() const { return m_items; }
    int Count() const { return static_cast<int>(m_items.size()); }
    bool Contains(const Key& key) const { return m_items.Contains(key); }
    const Value* Find(const Key& key) const { return m_items.Find(key); }
    const Value& At(const Key& key) const { return m_items.At(key); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

    void Set(const Key& key, Value value) {
        if (Value* existing = m_items.Find(key)) {
            // `existing` points into the map, so the exchange writes the new value there and hands
            // back the old one. With a = 1, setting a to 2 emits {a, 1, 2}.
            Value oldValue = std::exchange(*existing, value);
            m_replaced.Emit({key, std::move(oldValue), std::move(value)});
        } else {
            m_items.Add(key, value);
            m_added.Emit({key, std::move(value)});
        }
    }

    bool Remove(const Key& key) {
        const Value* value = Find(key);
        if (!value) return false;
        // Copied first, as `value` points into the map and `key` may be a reference to the stored
        // key. The removal uses the copy, so neither it nor the event depends on the entry that
        // goes away.
        const Change change{key, *value};
        m_items.Remove(change.key);
        m_removed.Emit(change);
        return true;
    }

    void Clear() {
        m_items = {};
        m_reset.Emit();
    }

    Observable<Change> Added() const { return m_added; }
    Observable<Change> Removed() const { return m_removed; }
    Observable<Replacement> Replaced() const { return m_replaced; }
    Observable<> Reset() const { return m_reset; }

private:
    OrderedMap<Key, Value> m_items;
    Subject<Change> m_added;
    Subject<Change> m_removed;
    Subject<Replacement> m_replaced;
    Subject<> m_reset;
};
