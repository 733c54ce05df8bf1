/*
 * Keeps the active and the kept scene of a run, swaps the active one on request and searches both.
 * Load and LoadAsync only note a request; RunLoads picks up at most one in the destruction phase
 * of a frame and passes it to LoadNow, which builds the new tree, empties the old scene, moves the
 * new objects in and wakes them. The scenes, requests and signals share one per-run state, and
 * both scenes are made when first asked for.
 */
#include "engine/scene/Scenes.h"

#include "engine/base/Guarded.h"
#include "engine/base/PerRun.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/internal/Authoring.h"
#include "engine/scene/internal/Lifecycle.h"

#include <algorithm>

namespace {

constexpr int BeforeMemoryIsFreed = -10;

struct LoadedScenes {
    Ref<Scene> active;
    Ref<Scene> kept;
    // A single slot, so the last Load before RunLoads wins.
    std::optional<std::string> next;
    std::vector<std::shared_ptr<SceneLoad>> loads;
    Signal<const std::string&> requested;
    Signal<const std::string&> unloaded;
    Signal<Scene&> activeChanged;
    Signal<Scene&> loaded;
};

PerRun<LoadedScenes> s_scenes;

// Callers can rely on a scene being there: an empty reference is filled on the spot with a
// nameless scene of index -1.
Scene& EmptyIfMissing(Ref<Scene>& scene) {
    if (!scene) {
        scene = Adopt(std::make_unique<Scene>("", -1));
    }
    return *scene;
}

void Empty(Scene& scene) {
    // The signal is moved out before it fires, so its listeners hear of the unloading once and the
    // scene holds none of them afterwards.
    Lifecycle::DestroyTrees(scene.Roots(), [&] { std::exchange(scene.Unloading, {})(); });
    // What the destroy hooks created goes too.
    while (!scene.RootList().empty()) {
        Lifecycle::DestroyTrees(scene.Roots());
    }
}

void Wake(Scene& scene, const std::vector<Ref<SceneObject>>& roots) {
    // Collected before any hook runs, and only from the components of the roots themselves. Every
    // BeforeSceneWakes comes before the first creation hook, every AfterSceneWoke after the last.
    std::vector<Ref<ISceneSetup>> setups;
    for (const Ref<SceneObject>& root : roots) {
        std::ranges::copy(root->GetComponents<ISceneSetup>(), std::back_inserter(setups));
    }
    for (const Ref<ISceneSetup>& setup : setups) {
        Guarded("setting up a scene", [&] { setup->BeforeSceneWakes(scene); });
    }
    Lifecycle::Wake(roots);
    for (const Ref<ISceneSetup>& setup : setups) {
        // The hooks that just ran may have destroyed the setup.
        if (setup) {
            Guarded("starting a scene", [&] { setup->AfterSceneWoke(); });
        }
    }
}

void RunLoads() {
    LoadedScenes& scenes = *s_scenes;
    // A plain Load goes first, and pending asynchronous loads are then not even marked ready until
    // a later frame. The slot is cleared before loading, so a Load made by a hook of the new scene
    // is kept for the next time instead of being wiped.
    if (scenes.next) {
        Scenes::LoadNow(*std::exchange(scenes.next, std::nullopt));
        return;
    }
    for (const std::shared_ptr<SceneLoad>& load : scenes.loads) {
        load->isReady = true;
    }
    // The oldest load that is allowed goes, past those that are held. With A held and B and C
    // allowed, B is loaded in this frame and C in the next.
    const auto allowed = std::ranges::find(scenes.loads, true, &SceneLoad::allowActivation);
    if (allowed != scenes.loads.end()) {
        // This copy keeps the load alive once it is off the list, as the caller may have dropped
        // its own. It is taken off before LoadNow because hooks may call LoadAsync, which changes
        // the list and would invalidate the iterator.
        const std::shared_ptr<SceneLoad> load = *allowed;
        scenes.loads.erase(allowed);
        Scenes::LoadNow(load->name);
        load->isDone = true;
        load->Completed();
    }
}

void TearDown() {
    // The active scene is emptied twice, since destroy hooks of kept objects may create new
    // objects in it.
    Empty(Scenes::Active());
    Empty(Scenes::Kept());
    Empty(Scenes::Active());
}

const FrameHook s_loads(FramePhase::Destruction, RunLoads, BeforeMemoryIsFreed);
const RunHook s_teardown(RunStage::Teardown, TearDown);

template <class Predicate>
std::vector<Ref<SceneObject>> FindObjects(Inactive inactive, Predicate matches) {
    std::vector<Ref<SceneObject>> found;
    for (const Scene* scene : {&Scenes::Active(), &Scenes::Kept()}) {
        for (const Transform* root : scene->RootList()) {
            Lifecycle::ForEachObject(*root->GetSceneObject(), [&](SceneObject& object) {
                if ((inactive == Inactive::Include || object.IsActiveInHierarchy()) && matches(object)) {
                    found.emplace_back(&object);
                }
            });
        }
    }
    return found;
}

// A leading "/" ties the path to the top of the scene.
bool PathEndsWith(const SceneObject& object, std::string_view path) {
    // Matches from the last name upwards. For "Hud/Pause", an object "Pause" leaves "Hud/", and
    // its parent is then tested against "Hud". For "/Hud", what is left is "/", which only fits an
    // object without a parent. A partial name fails: "MyPause" leaves "My", which has no slash at
    // its end.
    if (!path.ends_with(object.Name())) {
        return false;
    }
    path.remove_suffix(object.Name().size());
    const Transform* parent = object.GetTransform()->Parent();
    if (path.empty() || (path == "/" && !parent)) {
        return true;
    }
    return parent && path.ends_with('/') && PathEndsWith(*parent->GetSceneObject(), path.substr(0, path.size() - 1));
}

Ref<SceneObject> FirstOf(const std::vector<Ref<SceneObject>>& objects) {
    return objects.empty() ? Ref<SceneObject>() : objects.front();
}

} // namespace

Scene& Scenes::Active() {
    return EmptyIfMissing(s_scenes->active);
}

Scene& Scenes::Kept() {
    return EmptyIfMissing(s_scenes->kept);
}

void Scenes::Load(const std::string& name) {
    s_scenes->next = name;
    Guarded("a scene listener", [&] { s_scenes->requested(name); });
}

void Scenes::Load(int index) {
    for (const std::string& name : AssetLibrary::Names(SceneSuffix)) {
        if (SceneIndexOf(name) == index) {
            Load(name);
            return;
        }
    }
    throw std::logic_error("No scene has the index " + std::to_string(index));
}

// Builds the new scene first, so that a faulty file leaves the old one standing.
void Scenes::LoadNow(const std::string& name) {
    SceneObject& holder = BuildScene(name);

    Scene& old = Active();
    Empty(old);
    DestroyNow(&old);
    s_scenes->active = Adopt(std::make_unique<Scene>(name, SceneIndexOf(name)));
    Scene& scene = Active();
    Guarded("a scene listener", [&] { Unloaded()(old.Name()); });

    // The file's top-level objects hang under the holder while they are built. They have to leave
    // it before it is destroyed, or they would go with it, and all of them are placed before the
    // first wakes, so that hooks can find the whole scene.
    std::vector<Ref<SceneObject>> roots;
    for (const Ref<Transform>& root : holder.GetTransform()->Children()) {
        roots.emplace_back(root->GetSceneObject());
        Lifecycle::Place(*roots.back(), nullptr, scene);
    }
    DestroyNow(&holder);
    Wake(scene, roots);
    Guarded("a scene listener", [&] { ActiveChanged()(scene); });
    Guarded("a scene listener", [&] { Loaded()(scene); });
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(const std::string& name, bool allowActivation) {
    const auto load = std::make_shared<SceneLoad>();
    load->name = name;
    load->allowActivation = allowActivation;
    // Drops held loads that only this list still refers to: with no one left to set
    // allowActivation, they could never run.
    std::erase_if(s_scenes->loads, [](const auto& held) { return !held->allowActivation && held.use_count() == 1; });
    s_scenes->loads.push_back(load);
    return load;
}

Signal<const std::string&>& Scenes::Requested() {
    return s_scenes->requested;
}

Signal<const std::string&>& Scenes::Unloaded() {
    return s_scenes->unloaded;
}

Signal<Scene&>& Scenes::ActiveChanged() {
    return s_scenes->activeChanged;
}

Signal<Scene&>& Scenes::Loaded() {
    return s_scenes->loaded;
}

Ref<SceneObject> Scenes::Find(std::string_view name, Inactive inactive) {
    return FirstOf(FindObjects(inactive, [name](const SceneObject& object) { return PathEndsWith(object, name); }));
}

Ref<SceneObject> Scenes::FindWithTag(std::string_view tag) {
    return FirstOf(FindAllWithTag(tag));
}

std::vector<Ref<SceneObject>> Scenes::FindAllWithTag(std::string_view tag) {
    return FindObjects(Inactive::Skip, [tag](const SceneObject& object) { return object.Tag() == tag; });
}

std::vector<RefBase> Scenes::FindComponents(const TypeInfo& type, Inactive inactive) {
    std::vector<RefBase> found = Active().FindComponents(type, inactive);
    std::ranges::copy(Kept().FindComponents(type, inactive), std::back_inserter(found));
    return found;
}
