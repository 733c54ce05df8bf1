#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

// A set that is walked in the order its items were added. Items only need ==, and are searched one by one.
template <class T>
class OrderedSet {
public:
    using value_type = T;

    OrderedSet() = default;
    OrderedSet(std::initializer_list<T> items) { AddAll(items); }

    // False when the item was already there.
    bool Add(T item) {
        if (Contains(item)) {
            return false;
        }
        m_items.push_back(std::move(item));
        return true;
    }

    template <class Range>
    void AddAll(const Range& items) {
        for (const auto& item : items) {
            Add(item);
        }
    }

    template <class Item = T>
    bool Contains(const Item& item) const {
        return std::find(begin(), end(), item) != end();
    }

    template <class Item = T>
    bool Remove(const Item& item) {
        const auto found = std::find(begin(), end(), item);
        if (found == end()) {
            return false;
        }
        m_items.erase(found);
        return true;
    }

    template <class Predicate>
    size_t RemoveIf(Predicate predicate) {
        return std::erase_if(m_items, predicate);
    }

    const std::vector<T>& Items() const { return m_items; }
    size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }
    void clear() { m_items.clear(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

    // Equal sets have the same items in the same order.
    bool operator==(const OrderedSet& other) const { return m_items == other.m_items; }

private:
    std::vector<T> m_items;
};
