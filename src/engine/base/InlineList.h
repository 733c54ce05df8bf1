#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>

// A list of plain values that holds its first few in itself and takes a block of memory only for more: a level makes
// thousands of objects, nearly all with a handful of components each.
template <class T, std::size_t InlineCount>
class InlineList {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    InlineList() = default;
    InlineList(const InlineList&) = delete;
    InlineList& operator=(const InlineList&) = delete;
    ~InlineList() {
        if (m_data != m_inline) std::allocator<T>().deallocate(m_data, m_capacity);
    }

    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    T* data() { return m_data; }
    const T* data() const { return m_data; }
    T* begin() { return m_data; }
    T* end() { return m_data + m_size; }
    const T* begin() const { return m_data; }
    const T* end() const { return m_data + m_size; }
    T& operator[](std::size_t index) { return m_data[index]; }
    const T& operator[](std::size_t index) const { return m_data[index]; }

    void reserve(std::size_t count) {
        if (count > m_capacity) Regrow(count);
    }
    void push_back(T value) {
        if (m_size == m_capacity) Regrow(2 * m_capacity);
        m_data[m_size++] = value;
    }
    T* erase(const T* at) {
        T* const place = m_data + (at - m_data);
        std::copy(place + 1, end(), place);
        --m_size;
        return place;
    }
    // Keeps the order of the others. A list that shrinks to what it holds in itself moves back there, so that it is
    // read again on its owner's lines.
    template <class Predicate>
    void erase_if(Predicate erased) {
        m_size = static_cast<std::uint32_t>(std::remove_if(begin(), end(), erased) - begin());
        if (m_data == m_inline || m_size > InlineCount) return;
        std::memcpy(m_inline, m_data, m_size * sizeof(T));
        std::allocator<T>().deallocate(m_data, m_capacity);
        m_data = m_inline;
        m_capacity = InlineCount;
    }
    void clear() { m_size = 0; }

private:
    void Regrow(std::size_t capacity) {
        T* const grown = std::allocator<T>().allocate(capacity);
        std::memcpy(grown, m_data, m_size * sizeof(T));
        if (m_data != m_inline) std::allocator<T>().deallocate(m_data, m_capacity);
        m_data = grown;
        m_capacity = static_cast<std::uint32_t>(capacity);
    }

    T* m_data = m_inline;
    std::uint32_t m_size = 0;
    std::uint32_t m_capacity = InlineCount;
    T m_inline[InlineCount];
};
