#pragma once

#include <deque>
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
        std::deque<Burst> Bursts;
    };

    struct Effect {
        std::vector<ParticleSystemContainer> systems;
        // What is left without the particle systems, if that shows anything.
        Ref<SceneObject> skeleton;
    };

    void OnAwake() override;
    void OnLateUpdate() override;
    bool IsHidden() const;
    Effect& ProcessParticleEffect(const SceneObject& particles);
    ParticleSystemContainer CreateParticleSystemContainer(ParticleSystem& system, const std::string& effectName) const;

    int m_concurrentEffectsPerType = 15;
    std::vector<Ref<SceneObject>> m_preCreatedEffects;
    OrderedMap<std::string, Effect> m_effects;
    InjectOptional<ICheatManager> m_cheatManager;
};
