/*
 * Straps two physics objects together: a FixedJoint on the first object is connected to the
 * second's body, while this component's own object draws the strap between them. Level loading and
 * the SetData call with points both end in the three-argument SetData, which refreshes the
 * sprites, brings the physics joint up to date and turns off collisions among the parts. Tick then
 * keeps the strap in place, and asks for its removal once the joint or either object is gone.
 * OnDestroyed unregisters the strap, destroys the joint and restores collisions.
 */
#include "level/objects/joints/JointComponent.h"

#include "core/events/EventManager.h"
#include "core/events/records/LevelObjectEvents.h"
#include "core/util/scene/MiscUtils.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "level/model/CoreLevel.h"
#include "level/model/LevelObject.h"
#include "level/objects/joints/JointManager.h"
#include "level/objects/joints/JointVisual.h"
#include "level/objects/materials/MaterialComponent.h"
#include "level/objects/physics/PhysicsComponent.h"

DESCRIBE(JointComponent) {
    FIELDS(view, posA, posB, normalColor, indestructibleColor);
    OPTIONAL_FIELDS(objectA, objectB, jointHoleA, jointHoleB);
    INJECTS(m_jointManager, m_damageComponent, m_rendererComponent, m_collisionComponent, m_destroyComponent);
}

void JointComponent::ApplyData(const JointComponentData& data) {
    blockAId = data.connectedObjectA;
    posA = data.connectedObjectAPos;
    blockBId = data.connectedObjectB;
    posB = data.connectedObjectBPos;
}

void JointComponent::FillData(JointComponentData& data) {
    // The new record is built before the old one is overwritten, so its instanceId survives.
    data = {data.instanceId, blockAId, posA, blockBId, posB};
}

void JointComponent::OnLevelDataLoaded(CoreLevel& level) {
    // ApplyData has already set posA and posB, so the overload without points is used. The present
    // indestructible state is passed back in and so stays unchanged.
    SetData(level.GetLevelInstance<PhysicsComponent>(blockAId), level.GetLevelInstance<PhysicsComponent>(blockBId),
            m_damageComponent->Indestructible());
    m_jointManager->Register(this);
}

void JointComponent::SetData(PhysicsComponent* first, Vector2 firstPoint, PhysicsComponent* second, Vector2 secondPoint,
                             bool indestructible) {
    posA = firstPoint;
    posB = secondPoint;
    SetData(first, second, indestructible);
}

void JointComponent::SetData(PhysicsComponent* first, PhysicsComponent* second, bool indestructible) {
    objectA = first;
    objectB = second;
    // Must come before UpdateViewData, which reads this flag to choose the colour and the sprite.
    m_damageComponent->SetIndestructible(indestructible);
    UpdateViewData();
    SetIgnoreCollision(first, second, true);
}

void JointComponent::Setup() {
    Super::Setup();
    UpdateViewData();
}

bool JointComponent::IsAttachedTo(const PhysicsComponent* physics) const {
    return physics && (objectA.Get() == physics || objectB.Get() == physics);
}

bool JointComponent::IsAttachedTo(const PhysicsBody* body) const {
    return body && ((objectA && objectA->Body().Get() == body) || (objectB && objectB->Body().Get() == body));
}

void JointComponent::SetIgnoreCollision(const PhysicsComponent* first, const PhysicsComponent* second, bool ignore) {
    if (!first || !second) {
        return;
    }
    const auto colliderOf = [](const Component* part) {
        const auto collision = part->GetComponent<CollisionComponent>();
        return collision ? collision->Collider2D() : nullptr;
    };
    // Three pairs: the two objects, and the strap with each of them. A part without a collider
    // drops only the pairs it is in.
    for (const auto& [one, other] :
         {std::pair<const Component*, const Component*>{first, second}, {this, first}, {this, second}}) {
        if (colliderOf(one) && colliderOf(other)) {
            colliderOf(one)->IgnoreCollision(colliderOf(other), ignore);
        }
    }
}

void JointComponent::MakeVisible(bool visible) {
    m_rendererComponent->GetRenderer()->SetEnabled(visible);
}

void JointComponent::RemoveJoint() {
    m_destroyComponent->DestroyObject();
}

void JointComponent::UpdateViewData() {
    const bool indestructible = m_damageComponent->Indestructible();
    const Ref<SpriteRenderer> strap = m_rendererComponent->SpriteRenderer();
    strap->SetMaterial(view->JointMaterial());
    strap->SetColor(indestructible ? indestructibleColor : normalColor);
    strap->SetSprite(indestructible ? view->UnbreakableRenderer() : view->DefaultRenderer());
    // Each hole takes its sprite from the material of the object paired with it. Without an
    // object, a material or a hole renderer, that side is skipped.
    for (const auto& [object, hole] : {std::pair(objectA, jointHoleA), std::pair(objectB, jointHoleB)}) {
        const Ref<MaterialComponent> material = object ? object->GetComponent<MaterialComponent>() : nullptr;
        if (material && hole) {
            hole->SetSprite(view->GetSprite(material->BlockMaterial()));
        }
    }
    UpdateJoint();
}

// Brings the physics joint in line with objectA and objectB. A joint that already links this pair
// is kept, and only its anchor and connection are set again.
void JointComponent::UpdateJoint() {
    const bool isStale = joint && (!objectA || !objectB || joint->GetSceneObject() != objectA->GetSceneObject() ||
                                   joint->ConnectedBody() != objectB->Body());
    if (isStale) {
        // Destroyed at once, so that the test below finds no joint and adds one to the present
        // first object.
        DestroyNow(joint);
    }
    if (!objectA || !objectB) {
        return;
    }
    if (!joint) {
        joint = objectA->GetSceneObject()->AddComponent<FixedJoint>();
    }
    joint->SetConnectedBody(objectB->Body());
    // The anchor is in the first object's space, so the midpoint is converted back from the world.
    joint->SetAnchor(Vector2(objectA->GetTransform()->InverseTransformPoint(Midpoint())));
    UpdateJointPosition();
}

// Takes each attachment point from its object's space to the world and averages them: (0, 0) and
// (2, 4) give (1, 2). Both objects must exist.
Vector3 JointComponent::Midpoint() const {
    return (objectA->GetLocalSpacePos(posA) + objectB->GetLocalSpacePos(posB)) / 2.f;
}

void JointComponent::UpdateJointPosition() {
    GetTransform()->SetPosition(Midpoint());
    GetTransform()->SetRotation(
        MiscUtils::LookRotation2D(Vector2(objectA->GetLocalSpacePos(posA) - objectB->GetLocalSpacePos(posB))));
}

void JointComponent::Tick() {
    if (joint && objectA && objectB) {
        UpdateJointPosition();
    } else {
        // Losing any one of the three ends the strap, so it goes with whichever object is lost
        // first.
        RemoveJoint();
    }
}

void JointComponent::OnDestroyed() {
    Dispose();
    // Comes before the scene object is destroyed, because the strap's own collider is needed here.
    // If either object is already gone, the call does nothing.
    SetIgnoreCollision(objectA, objectB, false);
    Destroy(GetSceneObject());
}

void JointComponent::OnKilled() {
    EventManager::Send(Event_LevelObjectDestroy(GetLevelObject()));
}

void JointComponent::Dispose() {
    if (m_jointManager) {
        m_jointManager->Unregister(this);
    }
    Destroy(joint);
}
