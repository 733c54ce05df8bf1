/*
 * Finds or makes the single instance behind each SingletonSceneBehaviour type. FindOrCreate
 * returns the remembered instance, else searches the loaded scenes, else builds one from a
 * template or on an empty object. The slot's two flags tell a deliberate destruction from the end
 * of the run, and the template class's OnDestroy reads one and sets the other.
 */
#include "core/util/runtime/SingletonSceneBehaviour.h"

#include "core/util/logging/Debug.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"

namespace {

Ref<SceneBehaviour> FindInScenes(const TypeInfo& type) {
    const std::vector<RefBase> found = Scenes::FindComponents(type, Inactive::Skip);
    // Two active instances are an error, rather than a choice that would depend on search order.
    if (found.size() > 1) {
        throw std::logic_error("Detected multiple instances of singleton type " + type.Name());
    }
    return found.empty() ? nullptr : RefAs<SceneBehaviour>(found.front().GetObject());
}

Ref<SceneBehaviour> Create(const TypeInfo& type) {
    const Ref<SceneObject> original = AssetLibrary::Find<SceneObject>(type.Name());
    if (!original) {
        return detail::SingletonSlot::GetSingletonContainerObject(type)->AddComponent(type).As<SceneBehaviour>();
    }
    const Ref<SceneObject> copy = Instantiate(original.Get());
    copy->SetName(type.Name());
    for (const Ref<SceneBehaviour>& behaviour : copy->GetComponents<SceneBehaviour>()) {
        // The template may carry other scripts too, so the first one that is of the type, or
        // derived from it, is taken.
        if (behaviour->GetTypeInfo().IsA(type)) {
            return behaviour;
        }
    }
    throw MissingReference(Format("There doesn't seem to be a {0} component on the {0} prefab.", type.Name()));
}

} // namespace

void SingletonScopeGame::OnAwake(SceneBehaviour& target) const {
    target.GetSceneObject()->KeepAcrossScenes();
}

SceneBehaviour* detail::SingletonSlot::FindOrCreate(const TypeInfo& type, const SingletonScope& scope) {
    if (sm_instance) {
        return sm_instance;
    }
    // Tested before the check for a running game, so that callers during shutdown get null and not
    // an exception.
    if (sm_applicationIsQuitting || Engine::IsQuitting()) {
        return nullptr;
    }
    if (!Engine::IsRunning()) {
        throw std::logic_error("Singleton instance mustn't be created when not running the game.");
    }
    sm_instance = FindInScenes(type);
    if (!sm_instance) {
        sm_instance = Create(type);
        // Applied only to an instance made here; one found in a scene is left as it is.
        scope.OnAwake(*sm_instance);
    }
    return sm_instance;
}

Ref<SceneObject> detail::SingletonSlot::GetSingletonContainerObject(const TypeInfo& type) {
    return SceneObject::Create(type.Name());
}

void detail::SingletonSlot::PreWarm(const TypeInfo& type, const SingletonScope& scope) {
    if (!FindOrCreate(type, scope)) {
        Debug::LogError("PreWarm failed: " + type.FullName());
    }
}

void detail::SingletonSlot::DestroyInstance() {
    if (sm_instance) {
        // Must be set before Destroy: OnDestroy would otherwise take this for the end of the run
        // and, for a game-scope type, block every later FindOrCreate.
        sm_isBeingManuallyDestroyed = true;
        Destroy(sm_instance->GetSceneObject());
        sm_instance = nullptr;
    }
}
