#pragma once

#include "core/util/runtime/SceneBehaviour.h"
#include "engine/base/PerRun.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/SceneObject.h"

// Decides how long a newly created singleton lives.
class SingletonScope {
public:
    virtual ~SingletonScope() = default;
    virtual void OnAwake(SceneBehaviour& target) const = 0;
    virtual bool IsGameScope() const = 0;
};

// Kept across scene loads. Once it is destroyed, other than on purpose, there is none for the rest of the run.
class SingletonScopeGame : public SingletonScope {
public:
    void OnAwake(SceneBehaviour& target) const override;
    bool IsGameScope() const override { return true; }
};

// Lives and dies with its scene.
class SingletonScopeScene : public SingletonScope {
public:
    void OnAwake(SceneBehaviour&) const override {}
    bool IsGameScope() const override { return false; }
};

namespace detail {

// What is known about one singleton type during a run.
struct SingletonSlot {
    SceneBehaviour* FindOrCreate(const TypeInfo& type, const SingletonScope& scope);
    void PreWarm(const TypeInfo& type, const SingletonScope& scope);
    void DestroyInstance();
    // A new, empty object named after the type.
    static Ref<SceneObject> GetSingletonContainerObject(const TypeInfo& type);

    Ref<SceneBehaviour> sm_instance;
    bool sm_applicationIsQuitting = false;
    bool sm_isBeingManuallyDestroyed = false;
};

} // namespace detail

// A script of which there is one. Instance takes the one in the loaded scenes, or else makes it: from the template
// named after T if there is one, otherwise on a new object. T must be described.
template <class T, class Scope>
class SingletonSceneBehaviour : public SceneBehaviour {
public:
    // Empty while the app is quitting.
    static Ref<T> Instance() { return static_cast<T*>(s_slot->FindOrCreate(TypeOf<T>(), Scope())); }
    static bool HasInstance() { return s_slot->sm_instance.IsAlive(); }
    static void PreWarm() { s_slot->PreWarm(TypeOf<T>(), Scope()); }
    // A later Instance makes a new one.
    static void DestroySingleton() { s_slot->DestroyInstance(); }
    static Ref<SceneObject> GetSingletonContainerObject() {
        return detail::SingletonSlot::GetSingletonContainerObject(TypeOf<T>());
    }

protected:
    // For the start of a run: no instance, and neither flag.
    static void ResetStaticValues() { *s_slot = {}; }

    void OnDestroy() override {
        if (!std::exchange(s_slot->sm_isBeingManuallyDestroyed, false) && Scope().IsGameScope()) {
            s_slot->sm_applicationIsQuitting = true;
            OnShutdown();
        }
    }

    // When a game-scope instance is destroyed, other than by DestroySingleton.
    virtual void OnShutdown() {}

private:
    static inline PerRun<detail::SingletonSlot> s_slot;
};
