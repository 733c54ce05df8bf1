#pragma once

#include "engine/async/Task.h"
#include "engine/base/Curve.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

#include <vector>

class ClipPlayer;
class CoreProgressBase;
class Label;
class Meter;
class ParticleSystem;
class RewardManager;
class RewardObjectFloater;
class SceneObjectFactory;
class Transform;

// What the star chest's bar and the sun chest's have in common: a meter, a count, and tokens that fly into an icon.
class ChestProgressBar : public Behaviour {
    DESCRIBED(ChestProgressBar, Behaviour)

public:
    // From 0 to 1.
    float GetFill(int amount, int limit) const;
    float FlyingXpSpawnInterval() const { return m_flyingXpSpawnInterval; }

protected:
    void ShowAmount(int amount, int limit);
    int TokensFor(int amount) const;
    void SpawnXPFlyer(const RewardObjectFloater& original, Vector3 start, Delegate<> onArrival, bool useRealtime);
    // Sparks at the icon, and at the meter's fill; the icon glows. The bar clears them away once they have died.
    void SpawnXPParticles(const Meter& meter, const Transform& icon, ClipPlayer& glow);
    // Every frame: every so often, lets go of the sparks that have died.
    void OnFrame() override;

    Ref<RewardObjectFloater> m_rewardObjectFloaterTemplate;
    // What one token stands for.
    int m_xpIconSpawnedPerXpAmount = 1;
    float m_flyingXpSpawnInterval = 0.01f;

    Inject<CoreProgressBase> m_coreProgress;
    Inject<RewardManager> m_rewardManager;

private:
    Ref<Label> m_amountText;
    // The sun chest's bar turns fills back into experience, so its curve must be straight.
    Curve m_progressBarFillCurve;
    Ref<Transform> m_flyingXPContainer;
    Ref<Transform> m_flyingXPTarget;
    Ref<SceneObject> m_flyingXPEndParticle;
    Ref<SceneObject> m_xpIncreaseParticle;
    Ref<Transform> m_particleRoot;
    std::vector<Ref<ParticleSystem>> m_liveParticles;
    float m_particleCheckFrequency = 0.5f;
    float m_particleCheckTimer = 0;

    Inject<SceneObjectFactory> m_sceneObjectFactory;
};
