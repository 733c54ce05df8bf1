/*
 * Declares the sticky state of a block together with the hooks through which the level drives it.
 * Saved data sets the flag, Initialize and Setup bring the visuals in line with it, and collisions
 * then create joints for as long as it is set. Losing the stickiness through RemoveStickyState, or
 * being destroyed while sticky, takes the joints away again.
 */
#pragma once

#include "engine/async/Task.h"
#include "engine/base/OrderedSet.h"
#include "engine/base/Vector.h"
#include "engine/inject/Inject.h"
#include "engine/physics/Collision.h"
#include "level/model/LevelObjectComponent.h"
#include "level/model/data/ComponentRecords.h"
#include "level/model/data/DataProvider.h"
#include "level/objects/blocks/BlockComponent.h"
#include "level/objects/contact/ICollidable.h"
#include "level/objects/damage/DamageInterfaces.h"
#include "level/objects/destruction/IDestroyable.h"
#include "level/objects/physics/PhysicsComponent.h"

#include <vector>

class CameraController;
class FXManager;
class GameManager;
class JointManager;
class LevelObject;
class SceneObjectFactory;
class SpriteRenderer;

// While it is sticky, the block welds itself to every level object that comes to touch it.
class StickyComponent : public LevelObjectComponent,
                        public IDestroyable,
                        public ICollidable,
                        public IDamageReceiver,
                        public DataProvider<StickyComponentData> {
    DESCRIBED(StickyComponent, LevelObjectComponent)

public:
    bool IsSticky() const { return m_isSticky; }
    // Leaves the joints as they are.
    void SetStickyState(bool isSticky, float visualsDelay = 0);
    // Also removes every joint that holds the block. The sound comes from `emitter`; without one it is silent.
    void RemoveStickyState(SceneObject* emitter);
    // Leaves the sticky flag alone, so a block that is still sticky can weld again at the next
    // touch.
    void ClearAttachedObjects();

    float GetDamageMultiplierToInstigator() const override;
    // Stickiness changes only the damage to the instigator, not what the block itself receives.
    float GetDamageMultiplierWhenReceiving() const override { return 1; }

    // Shows or hides the overlay only; the sprites are picked later, in Setup.
    void Initialize() override { ToggleVisual(m_isSticky); }
    void Setup() override;
    void OnCollision(SceneObject* collisionObject, const std::vector<ContactPoint>& contacts) override;
    void OnDestroyed() override;

private:
    // Sets the flag and nothing else, so the visuals stay as they were until Initialize, Setup or
    // SetStickyState runs.
    void ApplyData(const StickyComponentData& data) override { m_isSticky = data.sticky; }
    void FillData(StickyComponentData& data) override { data.sticky = m_isSticky; }
    bool CanAttach(LevelObject& target) const;
    void AttachObject(LevelObject& attachedTo, Vector2 contactPosition, Vector2 contactNormal);
    void SpawnJoint(Vector2 ownOffset, const LevelObject& other, Vector2 otherOffset);
    void ToggleVisual(bool isActive);
    void PickSprites();

    bool m_isSticky = false;
    // Used only while sticky and above zero; otherwise the multiplier is 1.
    float m_damageMultiplierToInstigator = 1;
    Ref<SpriteRenderer> m_overlayRenderer;
    Ref<SpriteRenderer> m_outlineRenderer;
    Ref<SceneObject> m_stickyParticles;
    Ref<SceneObject> m_jointTemplate;
    // How far each end of a joint lies from the contact.
    float m_jointOffset = 0;
    // Supplies the sprites. It may be missing, and then the renderers keep the sprites they have.
    InjectSibling<BlockComponent> m_blockComponent;
    // This block's end of each joint, and the key by which its joints are looked up.
    InjectSibling<PhysicsComponent> m_physicsComponent;
    Inject<GameManager> m_gameManager;
    Inject<SceneObjectFactory> m_sceneObjectFactory;
    Inject<FXManager> m_fxManager;
    Inject<CameraController> m_cameraController;
    Inject<JointManager> m_jointManager;
    // What this block has welded itself to since the last clearing. Joints that another sticky
    // block made are not in here.
    OrderedSet<Ref<LevelObject>> m_attachedBlocks;
};
