/*
 * Declares a component that hears of its object's damage, collisions, destruction and material
 * changes and answers with sounds. The trigger strings name audio events, and m_isBlockMaterial
 * decides whether collisions and destruction use them or the shared block events.
 */
#pragma once

#include <string>

#include "core/util/rules/BlockKinds.h"
#include "level/model/LevelObjectComponent.h"
#include "level/objects/contact/ICollidable.h"
#include "level/objects/damage/DamageInterfaces.h"
#include "level/objects/destruction/IDestroyable.h"
#include "level/objects/materials/IMaterialPropertiesChanged.h"

class CameraController;
class CoreGameParameters;
class GameManager;
class MaterialComponent;
class PhysicsComponent;

// A level object's sounds. Blocks share those of their material; anything else names its own events.
class AudioComponent : public LevelObjectComponent,
                       public IDestroyable,
                       public ICollidable,
                       public IDamageable,
                       public IMaterialPropertiesChanged {
    DESCRIBED(AudioComponent, LevelObjectComponent)

public:
    // Only during the player's turn, and on screen.
    void PlayIdleSound();
    // Does nothing for an empty name.
    void StopSound(const std::string& eventName);
    // Also ends the idle and collision sounds, unless the trigger is empty.
    void PlayBasicSoundEvent(const std::string& trigger);
    void OnHit();
    void OnActivation();
    void OnCustomTrigger();

    // Settles the material first, then posts the spawn sound if there is one.
    void Initialize() override;
    void OnMaterialPropertiesChanged() override;
    // Plays nothing itself: it keeps the damage, scaled to the tuned range, for OnDestroyed.
    void OnDamageReceived(float damage) override;
    // The last damage, from 0 to 1, at which the destroy sound plays.
    float LastDamageValue() const { return m_lastDamageValue; }
    void OnCollision(SceneObject* collisionObject, const std::vector<ContactPoint>& contacts) override;
    void OnDestroyed() override;

private:
    // Needs m_materialComponent to be set, which OnMaterialPropertiesChanged checks before the
    // call.
    void SetBlockMaterialType();
    bool IsOnScreen() const;
    // Blocks play `blockEvent` and get a material switch; anything else plays `ownEvent` without
    // one.
    void PlayWithIntensity(const std::string& blockEvent, const std::string& ownEvent, const std::string& parameter,
                           float intensity);

    std::string m_destroySoundTrigger;
    std::string m_spawnSoundTrigger;
    std::string m_collisionSoundTrigger;
    std::string IdleSoundTrigger;
    std::string m_hitSoundTrigger;
    std::string m_activationSoundTrigger;
    std::string m_customSoundTrigger;

    // Turns true once a material sibling is found, and is not set back afterwards.
    bool m_isBlockMaterial = false;
    // Read only for blocks, as the part of the switch value after "mat_".
    std::string m_materialHandle = "gen";
    // From 0 to 1.
    float m_lastDamageValue = 0;

    InjectSibling<MaterialComponent> m_materialComponent;
    // May be empty: a collision then ends the idle sound but plays none of its own.
    InjectSibling<PhysicsComponent> m_physicsComponent;
    Inject<CoreGameParameters> m_gameParameters;
    Inject<GameManager> m_gameManager;
    Inject<CameraController> m_cameraController;
};
