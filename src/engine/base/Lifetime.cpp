#include "engine/base/Lifetime.h"

#include "engine/base/Guarded.h"
#include "engine/base/Owner.h"
#include "engine/base/PerRun.h"

#include <map>
#include <new>
#include <vector>
#if __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
#endif

namespace detail {

// Keyed by a rising number, so they are called in the order in which they were added.
struct EndListeners {
    std::map<Owner::ListenerId, std::function<void()>> byId;
};

namespace {

// Set once the thread's store is gone: the handles that go after it, as the program ends, give their records back.
thread_local bool t_isClosed = false;

// Every object has a record, and a level makes and lets go of thousands of objects, so the records that were let go
// are kept for the next ones rather than given back one by one. A kept record is fenced off from the address checker,
// which so still catches a handle that outlived its hold.
class KeptRecords {
public:
    KeptRecords() = default;
    KeptRecords(const KeptRecords&) = delete;
    KeptRecords& operator=(const KeptRecords&) = delete;
    ~KeptRecords() {
        t_isClosed = true;
        for (LifeRecord* record : m_kept) {
            Unfence(record);
            delete record;
        }
    }

    LifeRecord* Take(Object* object) {
        if (m_kept.empty()) {
            return new LifeRecord{.object = object};
        }
        LifeRecord* record = m_kept.back();
        m_kept.pop_back();
        Unfence(record);
        return new (record) LifeRecord{.object = object};
    }

    void Keep(LifeRecord* record) {
        if (m_kept.size() >= MostKept) {
            delete record;
            return;
        }
        record->~LifeRecord();
        Fence(record);
        m_kept.push_back(record);
    }

private:
    static constexpr std::size_t MostKept = 1 << 16;

    static void Fence([[maybe_unused]] LifeRecord* record) {
#if __has_feature(address_sanitizer)
        ASAN_POISON_MEMORY_REGION(record, sizeof(LifeRecord));
#endif
    }
    static void Unfence([[maybe_unused]] LifeRecord* record) {
#if __has_feature(address_sanitizer)
        ASAN_UNPOISON_MEMORY_REGION(record, sizeof(LifeRecord));
#endif
    }

    std::vector<LifeRecord*> m_kept;
};

// Handles may be let go on any thread, so each keeps its own.
thread_local KeptRecords t_keptRecords;

LifeRecord* NewLifeRecord(Object* object) {
    return t_isClosed ? new LifeRecord{.object = object} : t_keptRecords.Take(object);
}

} // namespace

void FreeLifeRecord(LifeRecord* record) noexcept {
    delete std::exchange(record->listeners, nullptr);
    if (t_isClosed) {
        delete record;
    } else {
        t_keptRecords.Keep(record);
    }
}

} // namespace detail

namespace {

PerRun<Lifetime> s_runLifetime;
Owner::ListenerId s_lastListenerId = 0;

// Takes its own hold, because a listener may delete the Lifetime.
void EndLife(detail::LifeHandle life) {
    if (!life.IsAlive()) {
        return;
    }
    detail::LifeRecord& record = *life.Record();
    record.alive = false;
    while (record.listeners && !record.listeners->byId.empty()) {
        auto listener = record.listeners->byId.extract(record.listeners->byId.begin());
        Guarded("the end of a lifetime", listener.mapped());
    }
}

} // namespace

Lifetime::Lifetime() : Lifetime(nullptr) {}

Lifetime::Lifetime(Object* object) : m_life(detail::NewLifeRecord(object)) {}

Lifetime::~Lifetime() {
    End();
}

void Lifetime::End() {
    EndLife(m_life);
}

void Lifetime::Reset() {
    detail::LifeHandle fresh(detail::NewLifeRecord(m_life.Record()->object));
    EndLife(std::exchange(m_life, std::move(fresh)));
}

Owner Owner::Run() {
    return *s_runLifetime;
}

Owner::ListenerId Owner::OnEnd(std::function<void()> listener) const {
    if (!IsAlive()) {
        listener();
        return 0;
    }
    detail::LifeRecord& record = *m_life.Record();
    if (!record.listeners) {
        record.listeners = new detail::EndListeners;
    }
    record.listeners->byId.emplace(++s_lastListenerId, std::move(listener));
    return s_lastListenerId;
}

void Owner::Forget(ListenerId id) const {
    const detail::LifeHandle life = m_life;
    if (life.Record() && life.Record()->listeners) {
        // Taken out before it is freed: what the listener captured may call back in here.
        const auto forgotten = life.Record()->listeners->byId.extract(id);
    }
}

void detail::EndRunLifetime() {
    s_runLifetime->End();
}
