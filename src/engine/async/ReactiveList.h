/*
 * Wraps a vector so that a change goes through a method that first edits the vector, then emits on
 * the matching subject, which lets a subscriber read the new contents from inside its callback.
 * Readers get const access to the vector. Copying is disabled, so one list keeps one set of
 * subscribers.
 */
#pragma once

#include "engine/async/Subject.h"

// A list that reports its changes after making them. Clearing it is a reset, not a run of removals.
template <class T>
class ReactiveList {
public:
    struct Change {
        int index;
        T value;
    };

    ReactiveList() = default;
    ReactiveList(const ReactiveList&) = delete;
    ReactiveList& operator=(const ReactiveList&) = delete;

    const std::vector<T>& Items() const { return m_items; }
    int Count() const { return static_cast<int>(m_items.size()); }
    const T& operator[](int index) const { return m_items.at(index); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }
    bool Contains(const T& value) const { return std::find(begin(), end(), value) != end(); }

    void Add(T value) {
        m_items.push_back(value);
        m_added.Emit({Count() - 1, std::move(value)});
    }

    void Set(int index, T value) {
        m_items.at(index) = value;
        m_replaced.Emit({index, std::move(value)});
    }

    void RemoveAt(int index) {
        // Copied before the erase, since the event must carry an item that has left the vector.
        // `at` throws on a bad index, so nothing is erased or emitted then. For [a, b, c], index 1
        // emits {1, b} with [a, c] left.
        const Change change{index, m_items.at(index)};
        m_items.erase(begin() + index);
        m_removed.Emit(change);
    }

    bool Remove(const T& value) {
        const auto found = std::find(begin(), end(), value);
        if (found == end()) return false;
        RemoveAt(static_cast<int>(found - begin()));
        return true;
    }

    void Clear() {
        m_items.clear();
        m_reset.Emit();
    }

    Observable<Change> Added() const { return m_added; }
    Observable<Change> Removed() const { return m_removed; }
    Observable<Change> Replaced() const { return m_replaced; }
    Observable<> Reset() const { return m_reset; }

private:
    std::vector<T> m_items;
    Subject<Change> m_added;
    Subject<Change> m_removed;
    Subject<Change> m_replaced;
    Subject<> m_reset;
};
