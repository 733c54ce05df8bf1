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
    if (found.size() > 1) {
        throw std::logic_error("Detected multiple instances of singleton type " + type.Name());
    }
    return found.empty() ? nullptr : RefAs<SceneBehaviour>(found.front().GetObject());
}

Ref<SceneBehaviour> Create(const TypeInfo& type) {
    const Ref<SceneObject> original = AssetLibrary::Find<SceneObject>(type.Name());
    if (!original) {
        return SceneObject::Create(type.Name())->AddComponent(type).As<SceneBehaviour>();
    }
    const Ref<SceneObject> copy = Instantiate(original.Get());
    copy->SetName(type.Name());
    for (const Ref<SceneBehaviour>& behaviour : copy->GetComponents<SceneBehaviour>()) {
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
    if (instance) {
        return instance;
    }
    if (applicationIsQuitting || Engine::IsQuitting()) {
        return nullptr;
    }
    if (!Engine::IsRunning()) {
        throw std::logic_error("Singleton instance mustn't be created when not running the game.");
    }
    instance = FindInScenes(type);
    if (!instance) {
        instance = Create(type);
        scope.OnAwake(*instance);
    }
    return instance;
}

void detail::SingletonSlot::PreWarm(const TypeInfo& type, const SingletonScope& scope) {
    if (!FindOrCreate(type, scope)) {
        Debug::LogError("PreWarm failed: " + type.FullName());
    }
}

void detail::SingletonSlot::DestroyInstance() {
    if (instance) {
        isBeingManuallyDestroyed = true;
        Destroy(instance->GetSceneObject());
        instance = nullptr;
    }
}
