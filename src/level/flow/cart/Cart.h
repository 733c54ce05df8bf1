#pragma once

#include "engine/async/Subject.h"
#include "engine/base/Curve.h"
#include "engine/base/Vector.h"
#include "engine/inject/Inject.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/Behaviour.h"

#include <optional>
#include <vector>

class Checkpoint;
class Collider;
class GameManager;
class PhysicsBody;

// Carries the sling. For each checkpoint it is put down left of the view and drives in along the ground, which it feels
// for with rays. Its body is kinematic while it drives and static otherwise.
class Cart : public Behaviour {
    DESCRIBED(Cart, Behaviour)

public:
    // Both in the world: where the cart stops for a checkpoint, and where it sets out from.
    static Vector3 GetCartPositionWP(const Checkpoint& checkpoint);
    static Vector3 GetCartPositionOutOfScreenWP(const Checkpoint& checkpoint);

    void SetInitialPosition();
    void MoveTo(Vector3 target);
    // A target behind the cart ends the move at the next step, so the camera leaves it behind.
    void HideTo(Vector3 target);
    void SetPositionTo(Vector3 position, bool land);
    void SetPositionToCheckpoint(const Checkpoint& checkpoint);
    void Stop();

    bool IsMoving() const { return m_moving; }
    bool IsCartInValidPos(const Checkpoint& checkpoint) const;
    // The space on and above the cart, and all that lies behind it.
    bool IsInCartZone(Vector2 point) const;
    bool IsLeftWheelOnTheGround() const;
    bool IsRightWheelOnTheGround() const;
    const std::vector<Ref<Collider>>& GetColliders() const { return m_colliders; }

    // True when a move starts, false when the cart stops.
    Subject<bool> MovingSubject;

private:
    struct GroundLine {
        Vector2 direction;
        Vector2 midpoint;
    };

    void OnAwake() override;
    void OnFixedStep() override;

    void DriveInto(const Ref<Checkpoint>& checkpoint);
    void Leave();
    void SetCartCollisions(const Checkpoint& checkpoint);
    std::optional<GroundLine> GetDir() const;
    void Land();
    void Drive();
    Vector2 FollowGround();
    bool HasFallenOutOfView() const;
    float DistanceToTarget() const;
    void TurnWheels(float distance);

    // The corner of the cart zone, from the cart's position.
    Vector2 m_cartZone{0};
    // The left one first, each with a collider; their children turn as it drives.
    std::vector<Ref<SceneObject>> wheels;
    float motorSpeed = 1;
    float rotationSmoothing = 0;
    // The share of the speed, by the share of the way that is behind it.
    Curve accelerationCurve;
    // The height of its origin above the ground.
    float lift = 2;
    Ref<Transform> raycastPosition;
    Ref<PhysicsBody> m_rb;
    Inject<GameManager> m_gameManager;

    std::vector<Ref<Collider>> m_colliders;
    std::vector<Ref<Collider>> m_wheelColliders;
    LayerMask m_mask{"Ground"};
    bool m_moving = false;
    Ref<Checkpoint> m_destination;
    Vector3 m_targetPos{0};
    // Where the move set out from.
    Vector3 m_sourcePos{0};
    float m_totalDistanceToTarget = 0;
    Vector2 m_lastVelocity{0};
};
