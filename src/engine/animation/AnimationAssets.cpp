/*
 * Connects rigs, clips and animator graphs to the asset library and to the checks of authored
 * names. The static objects near the end hand over the loaders and the checks, and the functions
 * above them do the work. A name is looked up in a rig itself or in the components on and below an
 * object. CheckAnimationAssets loads all assets of the three kinds and gathers what goes wrong.
 */
#include "engine/animation/AnimationAssets.h"

#include "engine/animation/animator/Animator.h"
#include "engine/animation/clip/ClipPlayer.h"
#include "engine/animation/keys/KeyWords.h"
#include "engine/animation/rig/RigRenderer.h"
#include "engine/base/Log.h"
#include "engine/scene/AssetCheck.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace {

// The suffix decides which kind of asset a file is, and the loaders and the listing of names share
// it.
constexpr std::string_view RigSuffix = ".rig.json";
constexpr std::string_view ClipSuffix = ".clip.json";
constexpr std::string_view AnimatorSuffix = ".animator.json";

// The suffix is a reference parameter of the template, so it must be an object with static
// storage, such as the constants above.
template <class T, const std::string_view& suffix>
std::unique_ptr<T> LoadFile(const std::string& name) {
    std::unique_ptr<T> asset;
    // A file that isn't found gives null; it isn't an error here.
    if (const auto file = AssetLibrary::ReadFile(name, suffix)) {
        const Json source = Json::ParseAuthored(file->text, file->path);
        ReadingAt(file->path, [&] { asset = std::make_unique<T>(name, source); });
    }
    return asset;
}

template <class T>
void CheckAll(std::string_view suffix, std::vector<std::string>& faults) {
    for (const std::string& name : AssetLibrary::Names(suffix)) {
        try {
            // The asset itself isn't needed. Each name has its own try, so one broken file doesn't
            // hide the faults of the next.
            AssetLibrary::Load<T>(name);
        } catch (const std::runtime_error& error) {
            faults.emplace_back(error.what());
        }
    }
}

// What a name may be looked up in: the thing itself, or whatever lies on and below its object.
template <class T>
std::vector<Ref<T>> Around(Object* source) {
    // Inactive objects are included, so a name on a hidden part is still found. A null source
    // fails both casts and gives an empty list, which makes the name checks answer false.
    if (const auto* component = dynamic_cast<const Component*>(source)) {
        return component->GetComponentsInChildren<T>(Inactive::Include);
    }
    const auto* object = dynamic_cast<const SceneObject*>(source);
    return object ? object->GetComponentsInChildren<T>(Inactive::Include) : std::vector<Ref<T>>();
}

template <class Test>
bool AnyRig(Object* source, Test test) {
    // A rig is tested directly. For anything else the renderers around it are asked, and those
    // without a rig are skipped.
    if (const auto* rig = dynamic_cast<const Rig*>(source)) {
        return test(*rig);
    }
    return std::ranges::any_of(Around<RigRenderer>(source), [&](const Ref<RigRenderer>& renderer) {
        return renderer->GetRig() && test(*renderer->GetRig());
    });
}

bool HasAnimation(const std::string& name, Object* source) {
    // One match is enough, whether it is an animation of a rig, a clip of a player or a state of
    // an animator.
    return AnyRig(source, [&](const Rig& rig) { return rig.FindAnimation(name) != nullptr; }) ||
           std::ranges::any_of(Around<ClipPlayer>(source), [&](const auto& player) { return player->HasClip(name); }) ||
           std::ranges::any_of(Around<Animator>(source),
                               [&](const auto& animator) { return animator->Graph().FindState(name) >= 0; });
}

bool HasSkin(const std::string& name, Object* source) {
    return AnyRig(source, [&](const Rig& rig) { return rig.FindSkin(name) != nullptr; });
}

bool HasBone(const std::string& name, Object* source) {
    return AnyRig(source, [&](const Rig& rig) { return rig.FindBone(name) >= 0; });
}

// The check itself can only say where; the warning says what.
template <class T>
bool Fits(const std::string&, Object* source) {
    // The cast is unchecked, so the source must be a T and not null.
    const std::string misfit = static_cast<const T*>(source)->Misfit();
    if (!misfit.empty()) {
        Log::Warning(misfit);
    }
    return misfit.empty();
}

// Constructed during static initialisation; no other code here refers to them by name.
const AssetLoader<Rig> s_rigLoader(LoadFile<Rig, RigSuffix>);
const AssetLoader<Clip> s_clipLoader(LoadFile<Clip, ClipSuffix>);
const AssetLoader<AnimatorGraph> s_animatorLoader(LoadFile<AnimatorGraph, AnimatorSuffix>);

const NameCheck s_rigs("rig", [](const std::string& name, Object*) {
    // Looks only for a file of that name and doesn't load it. The source plays no part.
    return std::ranges::count(AssetLibrary::Names(RigSuffix), name) > 0;
});
const NameCheck s_animations("animation", HasAnimation);
const NameCheck s_skins("skin", HasSkin);
const NameCheck s_bones("bone", HasBone);
const NameCheck s_clips("fitting clip", Fits<ClipPlayer>);
const NameCheck s_animators("fitting animator", Fits<Animator>);

} // namespace

// An empty result means that no load threw a runtime error. Faults come in the order rigs, clips,
// animators.
std::vector<std::string> CheckAnimationAssets() {
    std::vector<std::string> faults;
    CheckAll<Rig>(RigSuffix, faults);
    CheckAll<Clip>(ClipSuffix, faults);
    CheckAll<AnimatorGraph>(AnimatorSuffix, faults);
    return faults;
}
