/*
 * Keeps a bubble centred on the object inside it and ends both the bubble and the hold on that
 * object when it bursts. Setup tells the object which bubble it sits in, and Tick moves the bubble
 * after it. Collisions and triggers meet in HandleCollision, which deflects a bird before
 * bursting; destruction from elsewhere reaches the same BurstBubble.
 */
#include "level/characters/bubblegum/BubbleGumComponent.h"

#include "core/events/records/LevelObjectEvents.h"
#include "engine/base/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "level/birds/Bird.h"
#include "level/characters/bubblegum/InBubbleComponent.h"
#include "level/flow/GameManager.h"
#include "level/model/LevelObject.h"
#include "level/model/components/RendererComponent.h"
#include "level/objects/animation/IdleSkeletonAnimationComponent.h"
#include "level/objects/contact/CollisionComponent.h"
#include "level/objects/destruction/DestroyComponent.h"
#include "level/presentation/effects/FXManager.h"
#include "level/presentation/visuals/SmallVisuals.h"
#include "ui/audio/AudioWrapper.h"

DESCRIBE(BubbleGumComponent) {
    FIELDS(m_objectInside, m_bubble, m_pulsatingScript, m_bubbleForce, m_bubbleBurstParticles, m_idleAnimation);
    STATE(m_bubbleDestroyed);
    INJECTS(m_gameManager, m_fxManager, m_collisionComponent, m_destroyComponent, m_rendererComponent);
}

namespace {

constexpr float OverlapMargin = 1.1f;
constexpr int MaxOverlaps = 20;
constexpr float VoiceDelay = 0.1f;

} // namespace

void BubbleGumComponent::Setup() {
    Super::Setup();
    // The object inside must have a component that implements IInBubbleGum, since the result is
    // used unchecked.
    m_inBubbleGum = m_objectInside->GetComponent<IInBubbleGum>();
    m_objectInside->GetSceneObject()->SetTag("BubbleGumChild");
    m_inBubbleGum->PutInside(this);
}

void BubbleGumComponent::StartLevelObject() {
    Super::StartLevelObject();
    m_pulsatingScript->SetEnabled(true);
    IgnoreOverlapping();
}

void BubbleGumComponent::IgnoreOverlapping() {
    const Ref<CircleCollider> skin = m_collisionComponent->Collider2D().As<CircleCollider>();
    // The radius is scaled by x alone, so the bubble is taken to be evenly scaled. A radius of 0.5
    // at scale 2 searches 0.5 * 2 * 1.1 = 1.1 units, slightly past the skin.
    const float radius = skin->Radius() * m_bubble->LocalScale().x * OverlapMargin;
    for (const Ref<Collider>& other :
         Physics::OverlapCircle(m_bubble->Position2D(), radius, LayerMask::All(), MaxOverlaps)) {
        if (other != skin) skin->IgnoreCollision(other);
    }
    // Named on its own, so it doesn't depend on the search above, which is capped at MaxOverlaps
    // results.
    if (m_objectInside) skin->IgnoreCollision(m_objectInside->GetLevelComponent<CollisionComponent>()->Collider2D());
}

void BubbleGumComponent::Tick() {
    if (m_objectInside) {
        m_bubble->SetPosition2D(m_objectInside->Position());
    } else {
        // With its object gone there is nothing left to follow, so the bubble goes too.
        m_destroyComponent->DestroyObject(m_bubble->Position2D());
    }
}

void BubbleGumComponent::HandleCollision(const SceneObject& other) {
    const Ref<Bird> bird = other.GetComponent<Bird>();
    if (!bird || m_bubbleDestroyed || !m_gameManager->FirstBirdHit()) return;
    BounceBackObject(*bird);
    BurstBubble(m_bubble->Position2D());
}

void BubbleGumComponent::BounceBackObject(Bird& bird) const {
    const Vector2 outward = Math::Normalized(bird.Position() - m_bubble->Position2D());
    // Mirrors the flight on the line from the bubble's centre to the bird, and uses a fixed
    // strength whatever the bird's speed. Flying along (1, 0) into the left side, with outward
    // (-1, 0) and a force of 100, gives (-100, 0).
    bird.Deflect(Math::Normalized(Math::Reflect(bird.FlightDirection(), outward)) * m_bubbleForce);
    bird.PlayBirdVOSound("collision_vo", VoiceDelay);
}

void BubbleGumComponent::BurstBubble(Vector2 position) {
    // The flag is set before anything else, so a call that comes back through OnDestroyed stops
    // here. The position given serves the effect only; the destruction below uses the bubble's
    // own.
    if (std::exchange(m_bubbleDestroyed, true)) return;
    m_fxManager->SpawnOptimizedFX(m_bubbleBurstParticles, {position, 0});
    if (m_objectInside) {
        m_idleAnimation->SetNewIdleAnimation("Idle");
        m_inBubbleGum->Release();
    }
    m_collisionComponent->Collider2D()->SetEnabled(false);
    m_pulsatingScript->SetEnabled(false);
    // Pulsating may have stopped at any size, so the scale is put back to 1.
    m_rendererComponent->GetRenderer()->GetTransform()->SetLocalScale(Vector3(1));
    AudioWrapper::Instance().PostEvent("game_bubblegum_burst", GetSceneObject());
    m_destroyComponent->DestroyObject(m_bubble->Position2D());
}

void BubbleGumComponent::OnKilled() {
    EventManager::Send(Event_LevelObjectDestroy(GetLevelObject()));
}
