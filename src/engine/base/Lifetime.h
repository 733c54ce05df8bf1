#pragma once

#include <cstdint>
#include <functional>
#include <utility>

class Object;

namespace detail {

struct EndListeners;

// What outlives an object so that its handles can tell it is gone. Main thread only.
struct LifeRecord {
    Object* object = nullptr;
    EndListeners* listeners = nullptr;
    std::uint32_t holders = 0;
    bool alive = true;
};

void FreeLifeRecord(LifeRecord* record) noexcept;

// A counted hold on a LifeRecord.
class LifeHandle {
public:
    constexpr LifeHandle() = default;
    explicit LifeHandle(LifeRecord* record) : m_record(record) {
        if (m_record) {
            ++m_record->holders;
        }
    }
    LifeHandle(const LifeHandle& other) : LifeHandle(other.m_record) {}
    LifeHandle(LifeHandle&& other) noexcept : m_record(std::exchange(other.m_record, nullptr)) {}
    LifeHandle& operator=(LifeHandle other) noexcept {
        std::swap(m_record, other.m_record);
        return *this;
    }
    ~LifeHandle() {
        if (m_record && --m_record->holders == 0) {
            FreeLifeRecord(m_record);
        }
    }

    bool IsAlive() const { return m_record && m_record->alive; }
    LifeRecord* Record() const { return m_record; }

private:
    LifeRecord* m_record = nullptr;
};

} // namespace detail

// A span of time that subscriptions, timers, tweens and routines can be tied to. Every Object has one. Hold one as
// a member to own things from a class that is no Object, or to end a group of them early with Reset().
class Lifetime {
public:
    Lifetime();
    explicit Lifetime(Object* object);
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    ~Lifetime();

    bool IsAlive() const { return m_life.IsAlive(); }
    // Ends all that it owns, for good: whatever is given to it later ends at once.
    void End();
    // Ends all that it owns so far, and can own again.
    void Reset();

    const detail::LifeHandle& Handle() const { return m_life; }

private:
    detail::LifeHandle m_life;
};
