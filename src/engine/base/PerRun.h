#pragma once

namespace detail {

struct PerRunSlot {
    void* value = nullptr;
    void (*free)(void*) = nullptr;
    PerRunSlot* older = nullptr;
};

void KeepForRun(PerRunSlot& slot, void* value, void (*free)(void*));
void ResetPerRunState();

} // namespace detail

// A static that does not outlive the run: made on first use, dropped when the Engine is torn down (newest first,
// after every scene object and service is gone). Every mutable static of the engine and the game is one of these.
//
//     PerRun<int> s_popupCount;        ++*s_popupCount;
//     PerRun<Registry> s_registry;     s_registry->Add(this);
template <class T>
class PerRun {
public:
    constexpr PerRun() = default;
    PerRun(const PerRun&) = delete;
    PerRun& operator=(const PerRun&) = delete;

    T& operator*() {
        if (!m_slot.value) {
            detail::KeepForRun(m_slot, new T(), [](void* value) { delete static_cast<T*>(value); });
        }
        return *static_cast<T*>(m_slot.value);
    }
    T* operator->() { return &**this; }

    // Null before the first use and during the value's own destruction; never makes it.
    T* IfMade() { return static_cast<T*>(m_slot.value); }

private:
    detail::PerRunSlot m_slot;
};
