#include "engine/base/Lifetime.h"

#include "engine/base/Guarded.h"
#include "engine/base/Owner.h"
#include "engine/base/PerRun.h"

#include <map>

namespace detail {

// Keyed by a rising number, so they are called in the order in which they were added.
struct EndListeners {
    std::map<Owner::ListenerId, std::function<void()>> byId;
};

void FreeLifeRecord(LifeRecord* record) noexcept {
    delete record->listeners;
    delete record;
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

Lifetime::Lifetime(Object* object) : m_life(new detail::LifeRecord{.object = object}) {}

Lifetime::~Lifetime() {
    End();
}

void Lifetime::End() {
    EndLife(m_life);
}

void Lifetime::Reset() {
    detail::LifeHandle fresh(new detail::LifeRecord{.object = m_life.Record()->object});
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
