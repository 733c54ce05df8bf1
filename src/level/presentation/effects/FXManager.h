#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "core/util/runtime/SceneBehaviour.h"
#include "engine/base/OrderedMap.h"
#include "engine/inject/Inject.h"
#include "engine/render/particles/ParticleValue.h"

class ICheatManager;
class ParticleSystem;

// Plays a level's particle effects. Effects are told apart by their template's name.
class FXManager : public SceneBehaviour {
    DESCRIBED(FXManager, SceneBehaviour)

public:
    // A pooled copy, for a caller that needs one; it goes back by itself. At most `maxParticlesCopies` live at once.
    // Empty without a template, and while effects are hidden.
    Ref<SceneObject> SpawnFX(const SceneObject* particles, Vector3 pos, const std::string& layer = {},
                             int maxParticlesCopies = 1);
    Ref<SceneObject> SpawnFX(const SceneObject* particles, Vector3 pos, float rotation, Transform* parent = nullptr,
                             const std::string& layer = {}, int maxParticlesCopies = 1,
                             Transform* followTarget = nullptr);
    // For frequent effects: all plays share one set of particle systems, which take one play a frame.
    void SpawnOptimizedFX(const SceneObject* particles, Vector3 pos, float rotation = 0);
    void PrewarmEffects(const std::vector<Ref<SceneObject>>& toPrewarm);

private:
    struct Burst {
        Vector3 Position;
        float Rotation;
        double ScheduledTime;
    };

    struct ParticleSystemContainer {
        Ref<ParticleSystem> System;
        ParticleValue StartDelay;
    };

    void OnAwake() override;
    void OnUpdate() override;
    bool IsHidden() const;
    bool IsPrepared(const std::string& name) const {
        return m_particleSystems.Contains(name) || m_particleSkeletons.Contains(name);
    }
    // The part of the effect that is not particles, if it shows anything.
    Ref<SceneObject> ProcessParticleEffect(const SceneObject& particles);
    ParticleSystemContainer CreateParticleSystemContainer(ParticleSystem& system, const std::string& effectName) const;

    int m_concurrentEffectsPerType = 15;
    std::vector<Ref<SceneObject>> m_preCreatedEffects;
    // By effect name: what is left without the particle systems, and the shared systems in the order of preparation.
    OrderedMap<std::string, Ref<SceneObject>> m_particleSkeletons;
    OrderedMap<std::string, std::vector<ParticleSystemContainer>> m_particleSystems;
    // The plays that each shared system has still to make, first the oldest.
    std::map<const ParticleSystem*, std::deque<Burst>> m_burstQueues;
    InjectOptional<ICheatManager> m_cheatManager;
};
