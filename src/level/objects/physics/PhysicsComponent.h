#pragma once

#include "engine/base/Vector.h"
#include "engine/inject/Inject.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsMaterial.h"
#include "level/model/LevelObjectComponent.h"
#include "level/model/data/ComponentRecords.h"
#include "level/model/data/DataProvider.h"
#include "level/objects/chains/AnchorComponent.h"
#include "level/objects/physics/PhysicsInterfaces.h"

#include <optional>

class ChainManager;
class GameDatabase;

// A level object's body, and the one place where its physical settings change. It also keeps track of how the object
// has moved.
class PhysicsComponent : public LevelObjectComponent,
                         public IStaticAutoDestroyable,
                         public DataProvider<PhysicsComponentData> {
    DESCRIBED(PhysicsComponent, LevelObjectComponent)

public:
    static constexpr float MOVEMENT_THRESHOLD = 0.001f;

    const Ref<PhysicsBody>& Body() const { return m_rb; }
    float Mass() const { return m_mass; }
    // A sibling's override takes the place of the argument, and the siblings' factors apply.
    void SetMass(float newMass);
    const std::optional<PhysicsMaterial>& PhysicsMaterialNormal() const { return m_physicsMaterialNormal; }
    void SetPhysicsMaterial(const PhysicsMaterial& material);
    // These two also set what ResetDrag goes back to.
    void SetDrag(float drag);
    void SetAngularDrag(float angularDrag);
    void ResetDrag();
    // Gravity changes at once, the drags at the next ResetDrag.
    void SetFloatingState(bool floating);

    bool IsImmovable() const;
    // Also true of what is immovable.
    bool IsHinged() const;
    void SetImmovable(bool immovable, bool notify);
    // Holds it for a while, without its becoming immovable.
    void SetStatic(bool isStatic) { m_rb->SetType(GetBodyType(isStatic || m_immovable)); }
    static BodyType GetBodyType(bool immovable) { return immovable ? BodyType::Static : BodyType::Dynamic; }
    // Does nothing while the control override is set.
    void SimulateRigidbody(bool simulate);
    void SetControlOverride(bool overrideFlag) { m_controlOverride = overrideFlag; }
    bool IsInBubbleStatus() const { return m_isInBubbleStatus; }
    void SetBubbleStatus(bool status) { m_isInBubbleStatus = status; }

    // As of the end of the last frame.
    Vector2 LastVelocity() const { return m_lastVelocity; }
    // From where it is back to where it was a frame ago.
    Vector2 PositionDelta() const { return m_previousPosition - m_currentPosition; }
    bool IsMoving() const;
    // Since its start.
    bool WasMoved() const;
    bool CanBeAutoDestroyed() const override { return !IsMoving(); }

    // The world position of a local point.
    Vector3 GetLocalSpacePos(Vector2 pos) const;
    // The direction between two world points, snapped to the object's own axes.
    Vector3 GetDirectionTo(Vector3 pointInBlock, Vector3 pointInOtherBlock) const;

    // Its override's answer to IsHinged may have changed.
    void ForgetHinge() { m_hingeKnown = false; }

    void OnAfterPhysicsSync();
    void UpdatePenetrationStatus(bool inside);

    void Initialize() override;
    void Setup() override;
    void StartLevelObject() override;
    void Tick() override;
    void LateTick() override;

private:
    void ApplyData(const PhysicsComponentData& data) override { m_immovable = data.immovable; }
    void FillData(PhysicsComponentData& data) override { data.immovable = m_immovable; }
    void UpdateData();
    void OnPhysicsChanged();
    void UpdateProgressiveDrag();
    // IsHinged, with the override's answer as of when it was last asked.
    bool IsHingedAsKnown();
    float Angle() const;

    Ref<PhysicsBody> m_rb;
    // Beside the body, which is all that the late tick reads.
    Vector2 m_lastVelocity{0};
    bool m_immovable = false;
    // The override's answer to IsHinged, kept while it cannot have changed, so that the tick of a block that swings on
    // nothing does not reach for the override.
    bool m_hingeKnown = false;
    bool m_hingedByOverride = false;
    float m_mass = 1;
    std::optional<PhysicsMaterial> m_physicsMaterialNormal;

    Inject<GameDatabase> m_gameDatabase;
    Inject<ChainManager> m_chainManager;
    InjectSibling<AnchorComponent> m_anchorComponent;
    InjectSibling<IImmovableOverride> m_immovableOverride;
    InjectSibling<IMassOverride> m_massOverride;
    InjectSiblings<IImmovable> m_immovables;
    InjectSiblings<IPhysicsPropertiesChanged> m_physicsProperties;
    InjectSiblings<IMassMultiplier> m_massMultipliers;
    InjectSiblings<IPhysicsSimulationSync> m_physicsSimulations;
    InjectSiblings<IPhysicsPenetrationCheck> m_physicsPenetrationCheck;

    float m_originalAngularDrag = 0;
    float m_originalDrag = 0;
    // What the progressive drag falls back to.
    float m_currentDrag = 0;
    bool m_isInBubbleStatus = false;
    bool m_controlOverride = false;
    Vector2 m_previousPosition{0};
    Vector2 m_currentPosition{0};
    Transform* m_cachedTransform = nullptr;
    Vector2 m_initialPosition{0};
    float m_initialRotation = 0;
};
