/*
 * Keeps objects for reuse at three levels. Lumo::ObjectPool stores the elements and a stack of the
 * idle ones; Get takes from that stack, or makes an element when it is empty, and Release puts it
 * back. CollectionPool shares one such pool per collection type, and Kestrom::ObjectPool wraps one
 * so that elements know their way home. PooledObject ties a release to a scope.
 */
#pragma once

#include "core/util/logging/Debug.h"
#include "engine/base/OrderedSet.h"
#include "engine/base/PerRun.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

// Declared ahead because GetDisposable names it before its definition.
template <class T>
class PooledObject;

namespace Lumo {

// Plain objects kept for reuse. The pool owns them all, also while they are handed out.
template <class T>
class ObjectPool {
public:
    using Action = std::function<void(T&)>;

    explicit ObjectPool(Action onGet = {}, Action onRelease = {})
        : m_actionOnGet(std::move(onGet)), m_actionOnRelease(std::move(onRelease)) {}

    // Hands out the element released last. The action runs for new and reused elements alike, once
    // the element has left the stack.
    T& Get() {
        if (m_stack.empty()) {
            m_stack.push_back(&m_elements.emplace_back());
        }
        T& element = *m_stack.back();
        m_stack.pop_back();
        if (m_actionOnGet) {
            m_actionOnGet(element);
        }
        return element;
    }

    PooledObject<T> GetDisposable() { return {*this, Get()}; }

    void Release(T& element) {
        // An element on the stack twice would be handed to two users at once, so a second release
        // is refused before the action runs. The search is linear in the number of idle elements.
        if (std::ranges::find(m_stack, &element) != m_stack.end()) {
            Debug::LogError("Internal error. Trying to destroy object that is already released to pool.");
            return;
        }
        if (m_actionOnRelease) {
            m_actionOnRelease(element);
        }
        m_stack.push_back(&element);
    }

    int CountAll() const { return static_cast<int>(m_elements.size()); }
    int CountInactive() const { return static_cast<int>(m_stack.size()); }
    // With three elements made and two of them idle, one is active.
    int CountActive() const { return CountAll() - CountInactive(); }

private:
    // A deque keeps its elements in place when it grows at the end. The pointers in m_stack and
    // the references handed out depend on that; a vector would move them.
    std::deque<T> m_elements;
    std::vector<T*> m_stack;
    Action m_actionOnGet;
    Action m_actionOnRelease;
};

} // namespace Lumo

// An element on loan from a pool, given back when this goes.
template <class T>
class PooledObject {
public:
    PooledObject(Lumo::ObjectPool<T>& pool, T& element) : value(element), m_objectPool(&pool) {}
    // A copy would release the same element a second time.
    PooledObject(const PooledObject&) = delete;
    PooledObject& operator=(const PooledObject&) = delete;
    ~PooledObject() { Dispose(); }

    void Dispose() {
        if (m_objectPool) {
            // Clears the pointer first, so the destructor, or another Dispose, does nothing after
            // an early one.
            std::exchange(m_objectPool, nullptr)->Release(value);
        }
    }

    // Still refers to the element after Dispose, when the pool may already have lent it to someone
    // else.
    T& value;

private:
    Lumo::ObjectPool<T>* m_objectPool;
};

// Empty scratch collections that keep their storage between uses. Pair each Get with one Release.
template <class Collection>
class CollectionPool {
public:
    static Collection& Get() { return s_pool->Get(); }
    static PooledObject<Collection> GetDisposable() { return s_pool->GetDisposable(); }
    static void Release(Collection& collection) { s_pool->Release(collection); }

private:
    struct ClearingPool : Lumo::ObjectPool<Collection> {
        // Clearing on release lets go of the contents at once; clearing on get also removes
        // anything written through a reference kept after release.
        ClearingPool() : Lumo::ObjectPool<Collection>(Clear, Clear) {}
    };

    static void Clear(Collection& collection) { collection.clear(); }

    static inline PerRun<ClearingPool> s_pool;
};

template <class T>
using ListPool = CollectionPool<std::vector<T>>;
template <class T>
using HashSetPool = CollectionPool<OrderedSet<T>>;

namespace Kestrom {

// A pool whose elements derive from its Item, and so can give themselves back.
template <class T>
class ObjectPool {
public:
    class Item {
    public:
        // Stores the pool's address, so the pool must stay where it is while its elements are in
        // use.
        void ActivatedFromPool(ObjectPool& pool) { m_pool = &pool; }
        // The cast relies on T deriving from this very Item. New sets the pool first; an element
        // made elsewhere has none.
        void Dispose() { m_pool->Dispose(static_cast<T&>(*this)); }

    private:
        ObjectPool* m_pool = nullptr;
    };

    explicit ObjectPool(int initialInstances = 0) {
        std::vector<T*> made;
        // Makes the whole batch before releasing any. Released one by one, the first element would
        // be reused each time, and a request for 3 would leave a pool of 1.
        std::generate_n(std::back_inserter(made), initialInstances, [this] { return &New(); });
        for (T* element : made) {
            Dispose(*element);
        }
    }

    T& New() {
        T& element = m_pool.Get();
        element.ActivatedFromPool(*this);
        return element;
    }

    void Dispose(T& element) { m_pool.Release(element); }

private:
    Lumo::ObjectPool<T> m_pool;
};

} // namespace Kestrom
