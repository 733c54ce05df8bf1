#include "engine/scene/Destroy.h"

#include "engine/base/Guarded.h"
#include "engine/base/PerRun.h"
#include "engine/scene/Engine.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"
#include "engine/scene/internal/Lifecycle.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

// A new scene must not meet what was destroyed in the last frame of the old one.
constexpr int BeforeSceneLoads = -100;
constexpr int AfterTheScenes = 20;

// What the engine keeps alive, found by address. Each slot holds an object or none, and an object lies in the first
// free slot from where its address leads, so that keeping one and letting it go take no memory of their own: a level
// makes and frees thousands of objects, and the address checker of the fuzzers records where each block came from.
class Living {
public:
    void Add(std::unique_ptr<Object> object) {
        if (2 * (m_count + 1) > m_slots.size()) Grow();
        m_slots[FreeSlotFor(object.get())] = std::move(object);
        ++m_count;
    }

    // Null when it was never added or was already taken.
    std::unique_ptr<Object> Take(const Object* object) {
        if (m_slots.empty()) return nullptr;
        std::size_t slot = Home(object);
        while (m_slots[slot] && m_slots[slot].get() != object)
            slot = Next(slot);
        if (!m_slots[slot]) return nullptr;
        std::unique_ptr<Object> taken = std::move(m_slots[slot]);
        --m_count;
        // Those after it that could lie in the gap move into it, so that none is cut off from where it leads.
        for (std::size_t after = Next(slot); m_slots[after]; after = Next(after)) {
            const std::size_t home = Home(m_slots[after].get());
            if (Distance(home, after) >= Distance(slot, after)) {
                m_slots[slot] = std::move(m_slots[after]);
                slot = after;
            }
        }
        return taken;
    }

    template <class Visit>
    void ForEach(const Visit& visit) const {
        for (const std::unique_ptr<Object>& object : m_slots) {
            if (object) visit(*object);
        }
    }

private:
    std::size_t Home(const Object* object) const {
        const auto address = reinterpret_cast<std::uintptr_t>(object);
        return static_cast<std::size_t>((address >> 4) * 0x9E3779B97F4A7C15ULL) & (m_slots.size() - 1);
    }
    std::size_t Next(std::size_t slot) const { return (slot + 1) & (m_slots.size() - 1); }
    std::size_t Distance(std::size_t from, std::size_t to) const { return (to - from) & (m_slots.size() - 1); }

    std::size_t FreeSlotFor(const Object* object) const {
        std::size_t slot = Home(object);
        while (m_slots[slot])
            slot = Next(slot);
        return slot;
    }

    void Grow() {
        std::vector<std::unique_ptr<Object>> old = std::exchange(m_slots, {});
        m_slots.resize(std::max<std::size_t>(1024, 2 * old.size()));
        for (std::unique_ptr<Object>& object : old) {
            if (object) m_slots[FreeSlotFor(object.get())] = std::move(object);
        }
    }

    std::vector<std::unique_ptr<Object>> m_slots;
    std::size_t m_count = 0;
};

struct DueObject {
    Ref<Object> object;
    double time;
};

struct Store {
    Living living;
    std::vector<std::unique_ptr<Object>> retired;
    std::vector<Ref<Object>> doomed;
    std::vector<DueObject> delayed;
};

PerRun<Store> s_store;

void FreeRetired() {
    while (!s_store->retired.empty()) {
        BehaviourLoop::Prune();
        for (std::unique_ptr<Object>& object : std::exchange(s_store->retired, {})) {
            object.reset();
        }
    }
}

void DestroyDoomed() {
    Store& store = *s_store;
    std::erase_if(store.delayed, [&](const DueObject& due) {
        const bool isDue = due.time <= Time::Now();
        if (isDue) {
            store.doomed.push_back(due.object);
        }
        return isDue;
    });
    // The hooks may doom more.
    for (std::size_t index = 0; index < store.doomed.size(); ++index) {
        Guarded("destroying an object", [&] { DestroyNow(store.doomed[index]); });
    }
    store.doomed.clear();
}

// Loading a scene may have doomed more.
void FinishFrame() {
    DestroyDoomed();
    FreeRetired();
}

// Templates and assets, newest first. Components go with their objects.
void DestroyTheRest() {
    std::vector<Ref<Object>> rest;
    s_store->living.ForEach([&rest](Object& object) {
        if (!object.GetTypeInfo().IsA(TypeOf<Component>())) {
            rest.emplace_back(&object);
        }
    });
    std::ranges::sort(rest, std::greater(), [](const Ref<Object>& object) { return object->InstanceId(); });
    for (const Ref<Object>& object : rest) {
        Guarded("teardown", [&] { DestroyNow(object); });
    }
    FreeRetired();
}

const FrameHook s_destruction(FramePhase::Destruction, DestroyDoomed, BeforeSceneLoads);
const FrameHook s_finish(FramePhase::Destruction, FinishFrame);
const RunHook s_teardown(RunStage::Teardown, DestroyTheRest, AfterTheScenes);

} // namespace

void Destroy(Object* object) {
    if (object) {
        s_store->doomed.emplace_back(object);
    }
}

void Destroy(Object* object, float delay) {
    if (object) {
        s_store->delayed.push_back({object, Time::Now() + delay});
    }
}

void DestroyNow(Object* object) {
    if (!object || !object->Exists()) {
        return;
    }
    ObjectAccess::Dismantle(*object);
    // One that still exists was already being destroyed further up the stack.
    if (!object->Exists()) {
        detail::RetireObject(*object);
    }
}

void Engine::FreeDestroyed() {
    FreeRetired();
}

void detail::AdoptObject(std::unique_ptr<Object> object) {
    s_store->living.Add(std::move(object));
}

void detail::RetireObject(Object& object) {
    if (std::unique_ptr<Object> retired = s_store->living.Take(&object)) {
        s_store->retired.push_back(std::move(retired));
    }
}
