/*
 * Turns a block's stickiness on and off and welds it to what it touches. A collision passes
 * through CanAttach, then AttachObject works out the two joint ends and SpawnJoint creates the
 * joint, hands it to the current checkpoint and registers it with the joint manager. That manager
 * is also where existing joints are looked up, both to avoid a second weld and to remove them all
 * when the stickiness or the block goes. The overlay and outline follow the sticky flag, at once
 * or after a delay.
 */
#include "level/objects/sticky/StickyComponent.h"

#include "core/util/rules/GameUtils.h"
#include "core/util/scene/LevelFactories.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "level/characters/bubblegum/BubbleGumComponent.h"
#include "level/characters/firefly/FireflyComponent.h"
#include "level/flow/GameManager.h"
#include "level/flow/GameState.h"
#include "level/flow/checkpoints/Checkpoint.h"
#include "level/model/LevelObject.h"
#include "level/model/LevelRules.h"
#include "level/objects/chains/ChainLinkComponent.h"
#include "level/objects/damage/DamageComponent.h"
#include "level/objects/joints/JointComponent.h"
#include "level/objects/joints/JointManager.h"
#include "level/presentation/camera/CameraController.h"
#include "level/presentation/effects/FXManager.h"
#include "ui/audio/AudioWrapper.h"

#include <algorithm>

DESCRIBE(StickyComponent) {
    FIELDS(m_isSticky, m_damageMultiplierToInstigator, m_overlayRenderer, m_outlineRenderer, m_stickyParticles,
           m_jointTemplate, m_jointOffset);
    INJECTS(m_blockComponent, m_physicsComponent, m_gameManager, m_sceneObjectFactory, m_fxManager, m_cameraController,
            m_jointManager);
}

void StickyComponent::Setup() {
    Super::Setup();
    // Runs the loaded flag through the full state change, so that a block that starts out sticky
    // also gets its sprites.
    SetStickyState(m_isSticky);
}

float StickyComponent::GetDamageMultiplierToInstigator() const {
    // A multiplier of zero or less counts as unset: 0 gives 1, while 0.5 stays 0.5 as long as the
    // block is sticky.
    return m_isSticky && m_damageMultiplierToInstigator > 0 ? m_damageMultiplierToInstigator : 1;
}

void StickyComponent::SetStickyState(bool isSticky, float visualsDelay) {
    // The flag changes at once even when the visuals are delayed, so the block can already weld
    // before it looks sticky.
    m_isSticky = isSticky;
    if (GetSceneObject()->IsActiveInHierarchy() && visualsDelay > 0) {
        // By then it may have lost its stickiness again.
        After(WhileActive(), Seconds(visualsDelay), [this] { ToggleVisual(m_isSticky); });
    } else {
        ToggleVisual(isSticky);
    }
    // The sprites are chosen now, also for a delayed overlay, so they are in place when it is
    // shown.
    if (isSticky && m_blockComponent) {
        PickSprites();
    }
}

void StickyComponent::ToggleVisual(bool isActive) {
    m_overlayRenderer->GetSceneObject()->SetActive(isActive);
    m_outlineRenderer->GetSceneObject()->SetActive(isActive);
}

void StickyComponent::PickSprites() {
    const auto [overlay, outline] = m_blockComponent->GetStickySprites();
    m_overlayRenderer->SetSprite(overlay);
    m_outlineRenderer->SetSprite(outline);
    if (!m_blockComponent->UseStickySpriteRandomFlipping()) {
        return;
    }
    // One pair of flips serves both renderers; separate draws would let the outline and the
    // overlay come apart.
    const bool flipX = Random::Value() < 0.5f;
    const bool flipY = Random::Value() < 0.5f;
    for (const Ref<SpriteRenderer>& renderer : {m_overlayRenderer, m_outlineRenderer}) {
        renderer->SetFlipX(flipX);
        renderer->SetFlipY(flipY);
    }
}

void StickyComponent::RemoveStickyState(SceneObject* emitter) {
    if (!m_isSticky) {
        return;
    }
    // The flag goes first, so OnCollision welds nothing new while the joints are being removed.
    SetStickyState(false);
    if (emitter) {
        AudioWrapper::Instance().PostEvent("mat_sticky_release", emitter);
    }
    ClearAttachedObjects();
}

void StickyComponent::ClearAttachedObjects() {
    for (const Ref<JointComponent>& joint : m_jointManager->GetJointsAttachedToObject(m_physicsComponent.Get())) {
        joint->RemoveJoint();
    }
    // Without this the blocks once held could not be welded again if the block became sticky
    // later.
    m_attachedBlocks.clear();
}

void StickyComponent::OnDestroyed() {
    if (m_isSticky) {
        ClearAttachedObjects();
    }
}

void StickyComponent::OnCollision(SceneObject* collisionObject, const std::vector<ContactPoint>& contacts) {
    if (!m_isSticky || collisionObject->Layer() == "Ground") {
        return;
    }
    const auto target = collisionObject->GetComponent<LevelObject>();
    if (target && CanAttach(*target)) {
        // Only the first contact is used, so one touch makes one joint however many points it has.
        const ContactPoint contact = contacts.empty() ? ContactPoint{.normal = Vector2(0)} : contacts.front();
        AttachObject(*target, contact.point, contact.normal);
        // The entry outlives its joint: if the joint breaks, this block does not weld the same
        // target again until ClearAttachedObjects runs.
        m_attachedBlocks.Add(target);
    }
}

bool StickyComponent::CanAttach(LevelObject& target) const {
    const PhysicsComponent* physics = target.GetLevelComponent<PhysicsComponent>();
    if (!physics || m_attachedBlocks.Contains(&target) || target.HasLevelComponent<FireflyComponent>() ||
        target.HasLevelComponent<ChainLinkComponent>() || target.HasLevelComponent<BubbleGumComponent>()) {
        return false;
    }
    // When both blocks are sticky, the other may have made the joint already. m_attachedBlocks
    // does not know of that one, so the joints themselves are asked.
    return std::ranges::none_of(m_jointManager->GetJointsAttachedToObject(physics),
                                [this](const auto& joint) { return joint->IsAttachedTo(m_physicsComponent.Get()); });
}

void StickyComponent::AttachObject(LevelObject& attachedTo, Vector2 contactPosition, Vector2 contactNormal) {
    // The ends lie on either side of the contact along its normal. With a contact at (3, 1), a
    // normal of (0, 1) and an offset of 0.1, this block's end is at (3, 0.9) and the other's at
    // (3, 1.1), each then converted to its object's local space.
    const Vector2 offset = Math::Normalized(contactNormal) * m_jointOffset;
    SpawnJoint(Vector2(GetTransform()->InverseTransformPoint({contactPosition - offset, 0})), attachedTo,
               Vector2(attachedTo.GetTransform()->InverseTransformPoint({contactPosition + offset, 0})));
    // Before the first bird hit there are no particles, only the sound, and during the camera move
    // not even that if the block is off screen. The joint has been made in every case.
    if (m_gameManager->FirstBirdHit()) {
        m_fxManager->SpawnOptimizedFX(m_stickyParticles, {contactPosition, 0});
    } else if (m_gameManager->GameState() == GameState::CameraMove &&
               GameUtils::IsOutOfScreen(*m_cameraController->CurrentCamera(), GetTransform()->Position())) {
        return;
    }
    AudioWrapper::Instance().PostEvent("mat_sticky_attach", attachedTo.GetSceneObject());
}

void StickyComponent::SpawnJoint(Vector2 ownOffset, const LevelObject& other, Vector2 otherOffset) {
    const auto spawned =
        GameUtils::Spawn(*m_sceneObjectFactory, m_jointTemplate, m_gameManager->CurrentCheckpoint()->GetTransform());
    const auto joint = spawned->GetComponent<JointComponent>();
    // Both bodies and offsets are set before the joint is registered, so the manager receives one
    // that already knows what it connects.
    joint->SetData(m_physicsComponent, ownOffset, other.GetLevelComponent<PhysicsComponent>(), otherOffset, false);
    if (const auto damage = spawned->GetComponent<DamageComponent>()) {
        damage->EnableDamage(false);
    }
    m_gameManager->SpawnNewElementToCurrentCheckpoint(joint->GetLevelObject(), false);
    // CanAttach and ClearAttachedObjects find joints through this manager.
    m_jointManager->Register(joint);
}
