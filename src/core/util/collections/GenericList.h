/*
 * Wraps a std::vector in a list whose search and sort rules come in as objects. Find and FindLast
 * turn an index from FindIndex or FindLastIndex into an item, and both of those run the one Search
 * loop, in opposite directions. List() exposes the vector itself, so a reference or iterator taken
 * through it may stop being valid once a call adds, removes or moves items.
 */
#pragma once

#include "core/util/collections/ListExt.h"

#include <algorithm>
#include <vector>

template <class T>
class IFilter {
public:
    virtual ~IFilter() = default;
    virtual bool Filter(const T& value) const = 0;
};

template <class T>
class ICompare {
public:
    virtual ~ICompare() = default;
    // Negative when a sorts before b, positive when after.
    virtual int Compare(const T& a, const T& b) const = 0;
};

// A list that is searched through an IFilter and sorted through an ICompare.
template <class T>
class GenericList {
public:
    GenericList() = default;
    // Reserves room only: Count() stays 0, and operator[] throws until items are added.
    explicit GenericList(int capacity) { m_list.reserve(capacity); }
    explicit GenericList(std::vector<T> items) : m_list(std::move(items)) {}

    std::vector<T>& List() { return m_list; }
    std::vector<T> ToArray() const { return m_list; }
    int Count() const { return static_cast<int>(m_list.size()); }
    bool Contains(const T& item) const { return std::ranges::find(m_list, item) != m_list.end(); }
    // A negative index converts to a huge unsigned one, so at() throws for it too.
    T& operator[](int index) { return m_list.at(index); }
    const T& operator[](int index) const { return m_list.at(index); }

    void Add(T item) { m_list.push_back(std::move(item)); }
    void AddRange(std::vector<T> items) { m_list.insert(m_list.end(), items.begin(), items.end()); }
    void AddRange(const GenericList& other) { AddRange(other.m_list); }
    void Insert(int index, T item) {
        if (index < 0 || index > Count()) {
            throw std::out_of_range("index");
        }
        m_list.insert(m_list.begin() + index, std::move(item));
    }

    void Clear() { m_list.clear(); }
    // Edits a copy and assigns it back, so a bad index throws before the list has changed.
    void RemoveAt(int index) { m_list = ArrayExt::RemoveAt(m_list, index); }
    // Removes the first equal item.
    bool Remove(const T& item) {
        const auto found = std::ranges::find(m_list, item);
        if (found == m_list.end()) {
            return false;
        }
        m_list.erase(found);
        return true;
    }
    void Remove(const GenericList& other) {
        // Walks a copy, so a list can be removed from itself. Each entry takes out one equal item:
        // [1, 1, 2] minus [1] leaves [1, 2].
        for (const T& item : other.ToArray()) {
            Remove(item);
        }
    }

    // With nothing accepted, these give -1 or a default item.
    int FindIndex(const IFilter<T>& filter) const { return Search(filter, 0, 1); }
    // On an empty list the start is -1, which ends the search at once.
    int FindLastIndex(const IFilter<T>& filter) const { return Search(filter, Count() - 1, -1); }
    T Find(const IFilter<T>& filter) const { return ItemOrDefault(FindIndex(filter)); }
    T FindLast(const IFilter<T>& filter) const { return ItemOrDefault(FindLastIndex(filter)); }

    GenericList FindAll(const IFilter<T>& filter) const {
        GenericList accepted = *this;
        std::erase_if(accepted.m_list, [&](const T& item) { return !filter.Filter(item); });
        return accepted;
    }

    void Sort(const ICompare<T>& comparer) {
        // Only the sign of Compare counts. The sort is not stable: items that compare as 0 may
        // swap places.
        std::ranges::sort(m_list, [&](const T& a, const T& b) { return comparer.Compare(a, b) < 0; });
    }

private:
    int Search(const IFilter<T>& filter, int start, int step) const {
        for (int index = start; index >= 0 && index < Count(); index += step) {
            if (filter.Filter(m_list[index])) {
                return index;
            }
        }
        return -1;
    }

    // A default item can also be a real one, such as 0 in a list of int; FindIndex tells the two
    // apart.
    T ItemOrDefault(int index) const { return index < 0 ? T() : m_list[index]; }

    std::vector<T> m_list;
};
