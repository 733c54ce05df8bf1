#pragma once

#include "engine/base/Curve.h"

#include "engine/physics/Physics.h"

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Vector.h"
#include "level/birds/Bird.h"
#include "level/birds/abilities/Bubble.h"

class Collider;
class LevelObject;

// The bird that, at its first touch, frees all the blocks around it and wraps them in a bubble.
class Tansy : public Bird {
    DESCRIBED(Tansy, Bird)

public:
    std::string GetBirdAudioID() const override { return "cha_tansy"; }
    bool CompletedTurn() const override;
    void ActivateGrumbleMeterAbility() override;

private:
    void OnHitOther(SceneObject&, Vector2, float) override { HandleBubbleCreation(); }
    void OnHitDestroyable(LevelObject&, Vector2, float) override { HandleBubbleCreation(); }
    void HandleBubbleCreation();
    // Frees it of what holds it, and says whether the bubble can take it.
    bool Capture(const LevelObject& object) const;
    void HandleRope();
    void AddBubble(const std::vector<Ref<LevelObject>>& captured);
    std::vector<Ref<Collider>> TryGetCloudBlockColliders() const;
    // Whether its bubble, if it has made one, has burst, lost all it held, or gone.
    bool AddBubblesExploded() const;

    // One unit in radius.
    Ref<SceneObject> bubbleTemplate;
    Ref<SceneObject> m_vfxTemplate;
    Ref<SceneObject> m_vfxTemplateAngered;
    // The capture radius, the bubble's size and the reach of its pull.
    float m_radius = 0;
    // A speed, and its share by the distance from the centre in radii.
    float implosionForce = 100;
    // How long it holds them after the pull.
    float m_implosionDuration = 0.5f;
    float m_implosionPullDuration = 0.5f;
    Curve implosionCurve;
    // From straight up, toward the side that the bird was flying to.
    float m_explosionDirectionAngle = 100;
    // A speed, and how long it is kept up.
    float m_explosionForce = 100;
    float m_explosionDuration = 0.5f;
    Ref<SceneObject> burstParticle;
    float m_noDamageDuration = 1;
    float bubbleEffectRadiusBoosted = 5.5f;
    float angeredParticleScaleBoosted = 2;

    std::vector<Ref<Bubble>> m_bubbles;
    bool m_bubblesAdded = false;
    // The clouds and the blocks and ropes within its reach.
    Physics::ColliderList m_raycastHit2Ds;
    Physics::ColliderList m_colliderResults;
};
