/*
 * Keeps the list of babies a mother firefly is waiting for, together with the settings of her
 * flight and animations. The babies hold the other end of the link: each one adds itself on
 * Initialize and takes itself out when it is collected.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/inject/Inject.h"
#include "engine/physics/Collision.h"
#include "level/model/LevelObjectComponent.h"

class AnimationSkeletonController;
class CameraController;
class Collider;
class CoreLevel;
class FireflyComponent;
class IdleSkeletonAnimationComponent;
class PhysicsComponent;

// Waits for her babies, facing the nearest, and flies off the top of the screen when the last has come.
class FireflyMotherComponent : public LevelObjectComponent, public IContactListener {
    DESCRIBED(FireflyMotherComponent, LevelObjectComponent)

public:
    // Does not look for duplicates, so a baby should register once.
    void RegisterBaby(const Ref<FireflyComponent>& baby) { m_fireflyBabies.push_back(baby); }
    // Starts the flight when no baby is left in the list.
    void UnregisterBaby(const Ref<FireflyComponent>& baby);

    void Initialize() override;
    void Tick() override;

private:
    void OnTriggerEnter(const Collision& collision) override;
    void FlyAway();

    Ref<IdleSkeletonAnimationComponent> m_idleAnimationController;
    std::string m_idleAnimation;
    Ref<AnimationSkeletonController> m_animationController;
    std::string m_reactionAnimation;
    // A speed.
    float m_attractionForce = 7;
    // Set against the square of her last move, as for the babies.
    float m_maxPositionDeltaChange = 0.35f;
    float m_maxPositionDeltaChangeMultiplier = 1.25f;
    Ref<Collider> m_collider;

    Inject<CameraController> m_cameraController;
    Inject<CoreLevel> m_coreLevel;
    InjectSibling<PhysicsComponent> m_physicsComponent;

    // Entries may turn empty when a baby is removed in another way. Tick clears them out.
    std::vector<Ref<FireflyComponent>> m_fireflyBabies;
};
