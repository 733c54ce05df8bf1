/*
 * Declares the pig that comes down under a parachute, with its settings, its two sets of visuals
 * and the siblings that must be brought up to date when it turns ordinary. Collisions, the canopy
 * and cloning all meet in SwitchToRegularPig, which is public and so open to other callers too.
 * One flag records the change, and no method here sets it back.
 */
#pragma once

#include "engine/base/Vector.h"
#include "engine/inject/Inject.h"
#include "engine/physics/Collision.h"
#include "level/model/LevelObjectComponent.h"
#include "level/model/components/AudioComponent.h"
#include "level/objects/ICloneableComponent.h"
#include "level/objects/animation/IdleSkeletonAnimationComponent.h"
#include "level/objects/animation/RandomIdleComponent.h"
#include "level/objects/contact/ICollidable.h"
#include "level/objects/damage/DamageComponent.h"
#include "level/objects/physics/PhysicsComponent.h"
#include "level/objects/pigs/PigComponent.h"
#include "level/objects/smoke/OccludedBySmokeCloud.h"

#include <string>
#include <vector>

class AnimationSkeletonController;
class DuplicatorComponent;
class FXManager;
class LevelObject;
class Parachute;
class Sprite;

// A pig that sinks under a parachute, and becomes an ordinary one on landing or when a bird hits the canopy.
class ParachuteComponent : public LevelObjectComponent, public ICollidable, public ICloneableComponent {
    DESCRIBED(ParachuteComponent, LevelObjectComponent)

public:
    // True after any switch, so also for a pig whose canopy was hit in mid-air and that hasn't
    // touched the ground yet.
    bool HasLanded() const { return m_switched; }
    // Calls after the first do nothing.
    void SwitchToRegularPig();

    void Initialize() override;
    void OnCollision(SceneObject* collisionObject, const std::vector<ContactPoint>& contacts) override;
    Observable<> From(DuplicatorComponent* duplicator, LevelObject* source) override;

private:
    void ShowRegularPig();

    float m_defaultGravityScale = 1;
    // In force from Initialize until the switch, when m_defaultGravityScale replaces it. At 0
    // gravity doesn't pull the pig at all, so one that should sink by its own weight needs a value
    // above that.
    float m_parachutingGravityScale = 0;
    Ref<SceneObject> m_parachuteVisuals;
    Ref<SceneObject> m_regularVisuals;
    Ref<AnimationSkeletonController> m_regularAnimationController;
    Ref<Parachute> m_parachute;
    float m_invulnerableTimeAfterRelease = 1;
    Ref<SceneObject> m_parachuteDestroyParticleTemplate;
    Ref<SceneObject> m_pigDestroyParticleTemplate;
    std::vector<RandomIdleComponent::IdleAnimationData> m_defaultIdleAnimations;
    Ref<Sprite> m_pigSimplifiedSprite;
    Vector2 m_occludedSpritePositionOverride{0};
    Vector2 m_occludedSpriteScaleOverride{1};
    std::string m_pigDefaultIdle;

    Inject<FXManager> m_fxManager;
    InjectSibling<PhysicsComponent> m_physicsComponent;
    InjectSibling<IdleSkeletonAnimationComponent> m_idleAnimations;
    InjectSibling<RandomIdleComponent> m_randomIdleAnims;
    InjectSibling<DamageComponent> m_damageComponent;
    InjectSibling<PigComponent> m_pigComponent;
    InjectSibling<OccludedBySmokeCloud> m_occludedBySmoke;
    InjectSibling<AudioComponent> m_audioComponent;
    // Set before the rest of the switch runs, so anything called from there already sees
    // HasLanded() as true.
    bool m_switched = false;
};
