/*
 * Declares a bird whose two hit callbacks lead to the same explosion, whatever it struck. The flag
 * that marks the blast as done is not reset, so an instance explodes once in its life.
 */
#pragma once

#include "engine/physics/Physics.h"

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Vector.h"
#include "level/birds/Bird.h"

class Camera;
class ContactExplosion;
class LevelObject;
class PostProcessingStack;

// The bird that explodes, once, at its first touch.
class Tumbo : public Bird {
    DESCRIBED(Tumbo, Bird)

public:
    std::string GetBirdAudioID() const override { return "cha_tumbo"; }
    void ActivateGrumbleMeterAbility() override;
    void ApplyDestructionEffect(PostProcessingStack& stack, const Camera& camera) override;

private:
    void OnHitOther(SceneObject&, Vector2, float) override { HandleExplosion(); }
    void OnHitDestroyable(LevelObject&, Vector2, float) override { HandleExplosion(); }
    void HandleExplosion();

    // Holds the blast's strength and reach. It is used without a null test, so it must be set
    // before anger or a touch calls on it.
    Ref<ContactExplosion> explosion;
    Ref<SceneObject> hitParticle;
    Ref<SceneObject> hitParticleAngered;
    std::string m_hitPostProcessingEffect;
    float m_hitPostProcessingEffectSizeNormal = 0;
    float m_hitPostProcessingEffectSizeAngered = 0;

    bool m_exploded = false;
    // The smoke and cloud blocks within the blast.
    Physics::ColliderList m_raycastHit2Ds;
};
