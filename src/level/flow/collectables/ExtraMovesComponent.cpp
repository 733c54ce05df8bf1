/*
 * Plays out the reward for a destroyed block and credits the move at the end. OnDestroyed takes
 * the block out of the physics and starts a timed wait; StartAnimation then stores both ends of
 * the flight, LateTick moves the block along it, and Arrive hands over to the popup. The move is
 * credited when that popup closes. m_holdsLevel pairs the start of the UI animation with exactly
 * one completion.
 */
#include "level/flow/collectables/ExtraMovesComponent.h"

#include "config/cheats/ICheatManager.h"
#include "level/flow/GameManager.h"
#include "level/flow/GameState.h"
#include "level/hud/LevelUI.h"
#include "level/hud/UIBirdCount.h"
#include "level/hud/start/LevelStartBoosterActivationPopup.h"
#include "level/objects/contact/CollisionComponent.h"
#include "level/objects/destruction/DestroyComponent.h"
#include "level/objects/physics/PhysicsComponent.h"
#include "ui/inlevel/PopupManager.h"

#include "core/events/EventManager.h"
#include "core/events/SimpleEvent.h"
#include "engine/animation/animator/Animator.h"
#include "engine/async/Wait.h"
#include "engine/base/Math.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include <utility>

DESCRIBE(ExtraMovesComponent) {
    FIELDS(animator, flyAnimDuration, flyArcHeight, scaleInMiddle, animDurationBeforeCollect, m_childsSpriteRenderers);
    INJECTS(m_cheatManager, m_ui, m_gameManager, m_physicsComponent, m_collisionComponent, m_destroyComponent);
}

void ExtraMovesComponent::OnCollectMysteryBox() {
    m_destroyComponent->DestroyObject();
}

void ExtraMovesComponent::OnDestroyed() {
    // Blocks that are destroyed while the level rolls on give no move.
    if (m_gameManager->GameState() == GameState::RollToNextCheckpoint) return;
    for (const Ref<SpriteRenderer>& renderer : m_childsSpriteRenderers) {
        renderer->SetSortingLayer("UI");
        // A shift by the same amount keeps the order of the sprites among themselves.
        renderer->SetSortingOrder(renderer->SortingOrder() + 2);
    }
    m_physicsComponent->Body()->SetSimulated(false);
    m_collisionComponent->Collider2D()->SetEnabled(false);
    animator->SetTrigger("Show");

    // With the UI hidden there is no flight or popup, so the move is credited at once and the
    // level is not held.
    if (m_cheatManager->HideUI()) {
        m_ui->UIBirdCount()->AddBird();
        m_gameManager->CollectExtraMove();
    } else {
        WaitForAnimation().Start(this);
    }
}

// The level is held from the moment the block breaks, not only once it flies: a turn that ended, or a stage that rolled
// on, during the wait would lose the move that is still to come.
Routine ExtraMovesComponent::WaitForAnimation() {
    m_holdsLevel = true;
    m_ui->StartUIElementsAnimation();
    co_await Seconds(animDurationBeforeCollect);
    // The target is read after the wait, so it fits the view at that moment.
    StartAnimation(m_ui->UICam()->ViewportToWorld(Vector2(0.5f)));
}

void ExtraMovesComponent::StartAnimation(Vector2 target) {
    isAnimating = true;
    startPosition = GetTransform()->Position2D();
    endPosition = target;
    startRotation = GetTransform()->Rotation();
    startScale = GetTransform()->LocalScale().x;
}

void ExtraMovesComponent::LateTick() {
    if (!isAnimating) return;
    const float eased = Ease::Cubic::InOut(Math::Clamp01(time / flyAnimDuration));
    // A parabola that is 0 at both ends and 1 halfway: at eased 0.5 it is 4 * 0.5 * 0.5 = 1, so
    // the block rises by the full flyArcHeight.
    const float arc = 4 * eased * (1 - eased) * flyArcHeight;
    GetTransform()->SetPosition2D(Math::Lerp(startPosition, endPosition, eased) + VectorUp * arc);
    GetTransform()->SetLocalScale(Vector3(Math::Lerp(startScale, scaleInMiddle, eased)));
    GetTransform()->SetRotation(Math::LerpAngle(startRotation, 0, eased));
    // Advanced after the pose is set, so the first frame shows the block exactly at its start.
    time += Time::Delta();
    if (eased >= 1) Arrive();
}

void ExtraMovesComponent::Arrive() {
    isAnimating = false;
    for (const Ref<SpriteRenderer>& renderer : m_childsSpriteRenderers) {
        renderer->SetEnabled(false);
    }
    // If the popup is already open the move is credited at once instead of opening it again.
    if (PopupManager::IsOpen<LevelStartBoosterActivationPopup>()) {
        OnPopupClosed();
    } else {
        PopupManager::Open<LevelStartBoosterActivationPopup>({this, &ExtraMovesComponent::OnPopupClosed});
    }
}

void ExtraMovesComponent::OnPopupClosed() {
    EventManager::Send(SimpleEvent::ExtraMovesBlockAnimationDone);
    m_gameManager->CollectExtraMove();
    // The move is credited before the level is let go, so the level cannot go on without it.
    ReleaseLevel();
    Destroy(GetSceneObject());
}

void ExtraMovesComponent::ReleaseLevel() {
    // The exchange lets Dispose call this again after OnPopupClosed without completing the
    // animation twice.
    if (std::exchange(m_holdsLevel, false) && m_ui) m_ui->CompleteUIElementAnimation();
}
