#pragma once

#include "engine/base/Color.h"
#include "engine/base/Vector.h"
#include "engine/inject/Inject.h"
#include "level/model/LevelObjectComponent.h"
#include "level/model/components/RendererComponent.h"
#include "level/model/data/ComponentRecords.h"
#include "level/model/data/DataProvider.h"
#include "level/objects/contact/CollisionComponent.h"
#include "level/objects/damage/DamageComponent.h"
#include "level/objects/destruction/DestroyComponent.h"
#include "level/objects/destruction/IDestroyable.h"
#include "level/objects/physics/PhysicsInterfaces.h"

class CoreLevel;
class FixedJoint;
class JointManager;
class JointVisual;
class PhysicsBody;
class PhysicsComponent;
class SpriteRenderer;

// A strap that makes two objects one rigid piece. It is a level object of its own, which can be shot apart, and which
// goes with either of the two.
class JointComponent : public LevelObjectComponent,
                       public IPhysicsSimulationSync,
                       public ILevelDataLoaded,
                       public IDestroyable,
                       public DataProvider<JointComponentData> {
    DESCRIBED(JointComponent, LevelObjectComponent)

public:
    using DataProvider::SetData;
    // Each point is in its own object's space. Whoever makes a joint during play registers it with the JointManager.
    void SetData(PhysicsComponent* first, Vector2 firstPoint, PhysicsComponent* second, Vector2 secondPoint,
                 bool indestructible);
    void SetData(PhysicsComponent* first, PhysicsComponent* second, bool indestructible);

    Ref<PhysicsComponent> FirstPhysicsComponent() const { return objectA; }
    Ref<PhysicsComponent> SecondPhysicsComponent() const { return objectB; }
    Vector2 OffsetA() const { return posA; }
    Vector2 OffsetB() const { return posB; }
    bool IsAttachedTo(const PhysicsComponent* physics) const;
    bool IsAttachedTo(const PhysicsBody* body) const;
    // Between the two, and between the joint and each of them.
    void SetIgnoreCollision(const PhysicsComponent* first, const PhysicsComponent* second, bool ignore);
    void MakeVisible(bool visible);
    void RemoveJoint();

    void Setup() override;
    void Tick() override;
    void Dispose() override;
    void OnPhysicsSimulationSynced() override { SetIgnoreCollision(objectA, objectB, true); }
    void OnLevelDataLoaded(CoreLevel& level) override;
    void OnDestroyed() override;
    void OnKilled() override;

private:
    void ApplyData(const JointComponentData& data) override;
    void FillData(JointComponentData& data) override;
    void UpdateViewData();
    void UpdateJoint();
    void UpdateJointPosition();
    Vector3 Midpoint() const;

    Ref<PhysicsComponent> objectA;
    Vector2 posA{0};
    Ref<PhysicsComponent> objectB;
    Vector2 posB{0};
    Ref<JointVisual> view;
    // On the first object.
    Ref<FixedJoint> joint;
    Ref<SpriteRenderer> jointHoleA;
    Ref<SpriteRenderer> jointHoleB;
    Color normalColor;
    Color indestructibleColor;

    Inject<JointManager> m_jointManager;
    InjectSibling<DamageComponent> m_damageComponent;
    InjectSibling<RendererComponent> m_rendererComponent;
    InjectSibling<CollisionComponent> m_collisionComponent;
    InjectSibling<DestroyComponent> m_destroyComponent;
    int blockAId = 0;
    int blockBId = 0;
};
