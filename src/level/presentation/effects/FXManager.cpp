#include "level/presentation/effects/FXManager.h"

#include "config/cheats/ICheatManager.h"
#include "core/util/pools/AutoSelfDestroy.h"
#include "core/util/pools/SceneObjectPool.h"
#include "core/util/random/CosmeticRandom.h"
#include "core/util/scene/MiscUtils.h"
#include "engine/async/Streams.h"
#include "engine/base/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "level/presentation/effects/ParticleLifetimes.h"

namespace {

constexpr const char* ParticleLayer = "Particles";

void SetPose(Transform& transform, Vector3 position, float rotation) {
    transform.SetRotation(rotation);
    transform.SetPosition(position);
}

Ref<AutoSelfDestroy> Release(const Ref<SceneObject>& copy, Transform* parent, Vector3 position, float rotation) {
    copy->GetTransform()->SetParent(parent, Keep::Local);
    SetPose(*copy->GetTransform(), position, rotation);
    return MiscUtils::GetOrAddComponent<AutoSelfDestroy>(copy);
}

void Follow(const Ref<AutoSelfDestroy>& copy, const Ref<Transform>& target) {
    Streams::EveryFrame()
        .TakeUntil(copy->DestroyAsObservable())
        .TakeWhile([target] { return target.IsAlive(); })
        .Subscribe(copy->WhileActive(),
                   [=] { SetPose(*copy->GetTransform(), target->Position(), target->Rotation()); });
}

// The container is what a play moves, so the system keeps its offset within the effect.
void MoveParticleSystemToNewContainer(ParticleSystem& system, const std::string& particlesName) {
    Transform& transform = *system.GetTransform();
    if (system.scaling != ParticleSystem::Scaling::Local) transform.SetLocalScale(transform.WorldScale());
    const Ref<SceneObject> container = SceneObject::Create(particlesName + "-" + system.Name() + "-container");
    transform.SetParent(container->GetTransform(), Keep::Local);
}

// Makes it play only its bursts, into the world, and only when told.
void FinalizeParticleSystemConversion(ParticleSystem& system, int concurrentEffectsPerType) {
    MiscUtils::GetOrAddComponent<AutoDeactivateParticleSystem>(system.GetSceneObject());
    system.rate = 0;
    if (system.bursts.empty()) system.bursts.emplace_back().count = static_cast<float>(system.maxParticles);
    system.loop = false;
    system.space = ParticleSystem::Space::World;
    system.delay = 0;
    system.maxParticles = concurrentEffectsPerType * Math::CeilToInt(system.bursts.front().count.Largest());
    system.stopAction = ParticleSystem::StopAction::None;
    system.playOnEnable = false;
    system.GetSceneObject()->SetActive(false);
}

float PickDelay(const ParticleValue& delay) {
    return delay.GetMode() == ParticleValue::Mode::Curve ? 0 : delay.Pick(CosmeticRandom());
}

} // namespace

DESCRIBE(FXManager) {
    FIELDS(m_concurrentEffectsPerType, m_preCreatedEffects);
    INJECTS(m_cheatManager);
}

void FXManager::OnAwake() {
    PrewarmEffects(m_preCreatedEffects);
    RegisterLateUpdate();
}

bool FXManager::IsHidden() const {
    return m_cheatManager && m_cheatManager->HideVfx();
}

Ref<SceneObject> FXManager::SpawnFX(const SceneObject* particles, Vector3 pos, const std::string& layer,
                                    int maxParticlesCopies) {
    return SpawnFX(particles, pos, 0, nullptr, layer, maxParticlesCopies);
}

Ref<SceneObject> FXManager::SpawnFX(const SceneObject* particles, Vector3 pos, float rotation, Transform* parent,
                                    const std::string& layer, int maxParticlesCopies, Transform* followTarget) {
    if (!particles || IsHidden()) return {};
    const Ref<SceneObject> copy = SceneObjectPool::New(particles, maxParticlesCopies);
    const Ref<AutoSelfDestroy> release = Release(copy, parent, pos, rotation);
    if (followTarget) Follow(release, followTarget);
    if (!layer.empty()) {
        for (const Ref<ParticleSystem>& system : copy->GetComponentsInChildren<ParticleSystem>()) {
            system->SetSortingLayer(layer);
        }
    }
    return copy;
}

void FXManager::SpawnOptimizedFX(const SceneObject* particles, Vector3 pos, float rotation) {
    if (!particles || IsHidden()) return;
    Effect& effect = ProcessParticleEffect(*particles);
    for (ParticleSystemContainer& container : effect.systems) {
        container.Bursts.push_back({pos, rotation, Time::Now() + PickDelay(container.StartDelay)});
    }
    if (effect.skeleton) Release(SceneObjectPool::New(effect.skeleton), nullptr, pos, rotation);
}

void FXManager::PrewarmEffects(const std::vector<Ref<SceneObject>>& toPrewarm) {
    for (const Ref<SceneObject>& particles : toPrewarm) {
        ProcessParticleEffect(*particles);
    }
}

FXManager::Effect& FXManager::ProcessParticleEffect(const SceneObject& particles) {
    if (Effect* prepared = m_effects.Find(particles.Name())) return *prepared;

    const Ref<SceneObject> copy =
        Instantiate(&particles, Placement{.position = Vector3(0)}, [](SceneObject& root) { root.SetActive(false); });
    const bool rootIsSystem = copy->GetComponent<ParticleSystem>().IsAlive();
    Effect effect;
    for (const Ref<ParticleSystem>& system : copy->GetComponentsInChildren<ParticleSystem>(Inactive::Include)) {
        if (!system) continue;
        if (copy != system->GetSceneObject() && !system->GetSceneObject()->IsActive()) {
            DestroyNow(system->GetSceneObject());
        } else {
            effect.systems.push_back(CreateParticleSystemContainer(*system, particles.Name()));
        }
    }
    if (rootIsSystem) {
        DestroyNow(copy->GetComponent<AutoSelfDestroy>());
    } else if (!copy->GetComponentsInChildren<SpriteRenderer>(Inactive::Include).empty()) {
        effect.skeleton = copy;
    } else {
        Destroy(copy);
    }
    return m_effects[particles.Name()] = std::move(effect);
}

FXManager::ParticleSystemContainer FXManager::CreateParticleSystemContainer(ParticleSystem& system,
                                                                            const std::string& effectName) const {
    const ParticleSystemContainer container{.System = &system, .StartDelay = system.delay, .Bursts = {}};
    // An effect that was given a layer of its own keeps it: the debris of a block stays behind the ground, as the block
    // was.
    if (system.SortingLayerName() == SortingLayers::Default) system.SetSortingLayer(ParticleLayer);
    FinalizeParticleSystemConversion(system, m_concurrentEffectsPerType);

    MoveParticleSystemToNewContainer(system, effectName);
    return container;
}

// Late, so that what a routine breaks has its debris in the frame in which it goes.
void FXManager::OnLateUpdate() {
    for (auto& [name, effect] : m_effects) {
        for (ParticleSystemContainer& container : effect.systems) {
            if (container.Bursts.empty() || container.Bursts.front().ScheduledTime > Time::Now()) continue;
            const Burst burst = container.Bursts.front();
            container.Bursts.pop_front();

            ParticleSystem& system = *container.System;
            SetPose(*system.GetTransform()->Parent(), burst.Position, burst.Rotation);
            system.Stop();
            const bool wasAwake = system.IsActiveAndEnabled();
            system.GetSceneObject()->SetActive(true);
            system.Play();
            // A system that wakes now has missed this frame's late updates.
            if (!wasAwake) system.Advance(Time::Delta());
        }
    }
}
