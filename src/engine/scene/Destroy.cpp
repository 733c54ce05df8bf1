#include "engine/scene/Destroy.h"

#include "engine/base/Guarded.h"
#include "engine/base/PerRun.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"
#include "engine/scene/internal/Lifecycle.h"

#include <algorithm>
#include <unordered_map>

namespace {

// A new scene must not meet what was destroyed in the last frame of the old one.
constexpr int BeforeSceneLoads = -100;
constexpr int AfterTheScenes = 20;

struct DueObject {
    Ref<Object> object;
    double time;
};

struct Store {
    std::unordered_map<const Object*, std::unique_ptr<Object>> living;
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
    for (const auto& [address, object] : s_store->living) {
        if (!object->GetTypeInfo().IsA(TypeOf<Component>())) {
            rest.emplace_back(object.get());
        }
    }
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

void detail::AdoptObject(std::unique_ptr<Object> object) {
    const Object* address = object.get();
    s_store->living.emplace(address, std::move(object));
}

void detail::RetireObject(Object& object) {
    if (auto entry = s_store->living.extract(&object)) {
        s_store->retired.push_back(std::move(entry.mapped()));
    }
}
