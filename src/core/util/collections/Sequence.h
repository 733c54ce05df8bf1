/*
 * Builds lazy sequences on C++ coroutines. A Sequence keeps a function that makes a coroutine;
 * begin() calls it for a fresh walk and runs that to its first co_yield, and each ++ resumes it to
 * the next, until IsDone() matches the end sentinel. Copies of a Sequence and its iterators share
 * the one function, so an iterator stays usable after its Sequence is gone.
 */
#pragma once

#include <coroutine>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// One walk over a sequence: a coroutine that hands out its items with co_yield.
template <class T>
class SequenceWalk {
public:
    struct promise_type {
        std::optional<T> item;

        SequenceWalk get_return_object() { return SequenceWalk(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        // Stays suspended at the end, so that the frame still exists when done() is asked; the
        // destructor frees it.
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(T value) {
            // Replaces the previous item, so a reference from Item() holds only until the next
            // Advance().
            item.emplace(std::move(value));
            return {};
        }
        void return_void() {}
        // Leaves through resume(), so an error inside the sequence surfaces from begin() or ++.
        void unhandled_exception() { throw; }
    };

    SequenceWalk(SequenceWalk&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    SequenceWalk& operator=(SequenceWalk&& other) noexcept {
        std::swap(m_handle, other.m_handle);
        return *this;
    }
    ~SequenceWalk() {
        if (m_handle) {
            m_handle.destroy();
        }
    }

    // Must not be called once IsDone() is true: resuming a finished coroutine is undefined.
    void Advance() { m_handle.resume(); }
    bool IsDone() const { return m_handle.done(); }
    const T& Item() const { return *m_handle.promise().item; }

private:
    using Handle = std::coroutine_handle<promise_type>;

    explicit SequenceWalk(Handle handle) : m_handle(handle) {}

    Handle m_handle;
};

// A lazy sequence: it does its work only while it is walked, and afresh on every walk. It owns what it is made from.
template <class T>
class Sequence {
    using Body = std::function<SequenceWalk<T>()>;

public:
    using value_type = T;

    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        explicit Iterator(std::shared_ptr<const Body> body) : m_body(std::move(body)), m_walk((*m_body)()) { ++*this; }

        const T& operator*() const { return m_walk.Item(); }
        Iterator& operator++() {
            m_walk.Advance();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return m_walk.IsDone(); }

    private:
        // The walk reads the body's captures.
        std::shared_ptr<const Body> m_body;
        // Declared after m_body because it is made from it and must be destroyed before it.
        SequenceWalk<T> m_walk;
    };

    explicit Sequence(Body body) : m_body(std::make_shared<const Body>(std::move(body))) {}

    Iterator begin() const { return Iterator(m_body); }
    std::default_sentinel_t end() const { return {}; }

    std::optional<T> First() const {
        // Runs the coroutine no further than its first item, so this also works on an endless
        // sequence, where ToList() would not return.
        const Iterator first = begin();
        return first == end() ? std::nullopt : std::optional<T>(*first);
    }

    std::vector<T> ToList() const {
        std::vector<T> items;
        for (const T& item : *this) {
            items.push_back(item);
        }
        return items;
    }

private:
    std::shared_ptr<const Body> m_body;
};
