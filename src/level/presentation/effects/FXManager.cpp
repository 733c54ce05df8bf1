/*
 * Plays particle effects in two ways. SpawnFX takes a pooled copy for each play and hands it out.
 * SpawnOptimizedFX converts a template once, on first use or in PrewarmEffects, into shared burst
 * systems, each in a container of its own, and a skeleton if sprites are left over. A play then
 * only queues a burst for each system, and OnUpdate moves the containers and fires the bursts that
 * are due.
 */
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

// The parent comes first: attaching keeps the local pose, so a world pose set before it would
// shift. A pooled copy may carry its AutoSelfDestroy from an earlier play.
Ref<AutoSelfDestroy> Release(const Ref<SceneObject>& copy, Transform* parent, Vector3 position, float rotation) {
    copy->GetTransform()->SetParent(parent, Keep::Local);
    SetPose(*copy->GetTransform(), position, rotation);
    return MiscUtils::GetOrAddComponent<AutoSelfDestroy>(copy);
}

// Ends when the copy is destroyed or switched off, or when the target dies; the target is checked
// before each read.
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
    // Leaving the parent would lose its scale, so it is folded in first: a system of 0.5 under a
    // root of 2 gets 1.
    if (system.scaling != ParticleSystem::Scaling::Local) transform.SetLocalScale(transform.WorldScale());
    const Ref<SceneObject> container = SceneObject::Create(particlesName + "-" + system.Name() + "-container");
    transform.SetParent(container->GetTransform(), Keep::Local);
}

// Makes it play only its bursts, into the world, and only when told.
void FinalizeParticleSystemConversion(ParticleSystem& system, int concurrentEffectsPerType) {
    MiscUtils::GetOrAddComponent<AutoDeactivateParticleSystem>(system.GetSceneObject());
    system.rate = 0;
    // Must come before maxParticles is overwritten below: a system that had no bursts emits its
    // old maximum at once.
    if (system.bursts.empty()) system.bursts.emplace_back().count = static_cast<float>(system.maxParticles);
    system.loop = false;
    // Particles already out stay where they are when the container moves for the next play.
    system.space = ParticleSystem::Space::World;
    system.delay = 0;
    // Room for several plays at once: 15 plays with a largest first burst of 7.5 give 15 * 8 =
    // 120.
    system.maxParticles = concurrentEffectsPerType * Math::CeilToInt(system.bursts.front().count.Largest());
    system.stopAction = ParticleSystem::StopAction::None;
    system.playOnEnable = false;
    system.GetSceneObject()->SetActive(false);
}

// A delay given as a curve counts as none; otherwise it is picked anew for each play.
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
    RegisterUpdate();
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
    const std::string& name = particles->Name();
    if (!IsPrepared(name)) ProcessParticleEffect(*particles);
    for (const ParticleSystemContainer& container : m_particleSystems[name]) {
        m_burstQueues[container.System].push_back({pos, rotation, Time::Now() + PickDelay(container.StartDelay)});
    }
    if (const Ref<SceneObject>* skeleton = m_particleSkeletons.Find(name)) {
        Release(SceneObjectPool::New(*skeleton), nullptr, pos, rotation);
    }
}

void FXManager::PrewarmEffects(const std::vector<Ref<SceneObject>>& toPrewarm) {
    for (const Ref<SceneObject>& particles : toPrewarm) {
        if (!IsPrepared(particles->Name())) ProcessParticleEffect(*particles);
    }
}

Ref<SceneObject> FXManager::ProcessParticleEffect(const SceneObject& particles) {
    // Switched off from the start, so that nothing in the copy plays while it is taken apart.
    const Ref<SceneObject> copy =
        Instantiate(&particles, Placement{.position = Vector3(0)}, [](SceneObject& root) { root.SetActive(false); });
    const bool rootIsSystem = copy->GetComponent<ParticleSystem>().IsAlive();
    // This creates the entry even if no system follows, which marks the name as prepared.
    std::vector<ParticleSystemContainer>& systems = m_particleSystems[particles.Name()];
    for (const Ref<ParticleSystem>& system : copy->GetComponentsInChildren<ParticleSystem>(Inactive::Include)) {
        // Destroying an inactive object below takes its children with it, so later entries may be
        // dead.
        if (!system) continue;
        if (copy != system->GetSceneObject() && !system->GetSceneObject()->IsActive()) {
            DestroyNow(system->GetSceneObject());
        } else {
            systems.push_back(CreateParticleSystemContainer(*system, particles.Name()));
        }
    }
    if (rootIsSystem) {
        // Here the root itself is a shared system, and it must outlast a single play.
        DestroyNow(copy->GetComponent<AutoSelfDestroy>());
        return {};
    }
    if (copy->GetComponentsInChildren<SpriteRenderer>(Inactive::Include).empty()) {
        Destroy(copy);
        return {};
    }
    // Its systems have moved out, so this is what the pool copies for each play.
    return m_particleSkeletons[particles.Name()] = copy;
}

FXManager::ParticleSystemContainer FXManager::CreateParticleSystemContainer(ParticleSystem& system,
                                                                            const std::string& effectName) const {
    // The delay is saved here because the conversion sets it to 0; SpawnOptimizedFX adds it to the
    // due time instead.
    const ParticleSystemContainer container{.System = &system, .StartDelay = system.delay};
    // An effect that was given a layer of its own keeps it: the debris of a block stays behind the ground, as the block
    // was.
    if (system.SortingLayerName() == SortingLayers::Default) system.SetSortingLayer(ParticleLayer);
    FinalizeParticleSystemConversion(system, m_concurrentEffectsPerType);

    MoveParticleSystemToNewContainer(system, effectName);
    return container;
}

void FXManager::OnUpdate() {
    for (const auto& [name, systems] : m_particleSystems) {
        for (const ParticleSystemContainer& container : systems) {
            const auto queue = m_burstQueues.find(container.System);
            if (queue == m_burstQueues.end()) continue;
            std::deque<Burst>& bursts = queue->second;
            // Only the front is looked at. If it is due at 2.0 and the next at 1.5, the next waits
            // until a frame after the front has gone.
            if (bursts.empty() || bursts.front().ScheduledTime > Time::Now()) continue;
            const Burst burst = bursts.front();
            bursts.pop_front();

            ParticleSystem& system = *container.System;
            SetPose(*system.GetTransform()->Parent(), burst.Position, burst.Rotation);
            // Stopping first lets Play start the bursts anew even if the last play is still
            // running.
            system.Stop();
            system.GetSceneObject()->SetActive(true);
            system.Play();
        }
    }
}
