/*
 * Moves the cart to and from its mark at each checkpoint, started by camera events. DriveInto puts
 * it down and calls MoveTo, which makes the body kinematic; Leave calls HideTo, which doesn't
 * touch the body type. Each fixed step steers a kinematic body through Drive and then tests for
 * arrival, where Stop makes the body static and tells the listeners of MovingSubject.
 */
#include "level/flow/cart/Cart.h"

#include "level/flow/GameManager.h"
#include "level/flow/checkpoints/Checkpoint.h"
#include "level/model/LevelObject.h"
#include "level/objects/contact/CollisionComponent.h"
#include "level/objects/damage/DamageComponent.h"
#include "level/presentation/camera/CameraArea.h"

#include "core/events/EventManager.h"
#include "core/events/SimpleEvent.h"
#include "engine/base/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

DESCRIBE(Cart) {
    FIELDS(m_cartZone, wheels, motorSpeed, rotationSmoothing, accelerationCurve, lift, raycastPosition, m_rb);
    STATE(m_moving);
    INJECTS(m_gameManager);
}

namespace {

constexpr float ArrivalDistance = 1;
// It sets out this share of the view's width left of the view, and this far above the height of its mark.
constexpr float OffScreenShare = 0.1f;
constexpr float PutDownHeight = 3;

// The reach of its rays.
constexpr float WheelRayHeight = 3;
constexpr float WheelRayLength = 20;
constexpr float GroundRayLength = 10;
constexpr float WallRayLength = 2;
constexpr float FallRayLength = 100;

} // namespace

Vector3 Cart::GetCartPositionWP(const Checkpoint& checkpoint) {
    return checkpoint.GetTransform()->TransformPoint({checkpoint.CartPosition(), 0});
}

Vector3 Cart::GetCartPositionOutOfScreenWP(const Checkpoint& checkpoint) {
    const CameraArea& area = *checkpoint.CameraArea();
    const Vector3 corner = area.LeftBottomWorldPos();
    // For a view 20 wide whose left edge is at x = 5, this gives x = 5 - 0.1 * 20 = 3.
    return {corner.x - OffScreenShare * area.CameraRect().width, GetCartPositionWP(checkpoint).y, corner.z};
}

void Cart::OnAwake() {
    EventManager::Connect(SimpleEvent::CameraInitialPan, this,
                          [this] { DriveInto(m_gameManager->CurrentCheckpoint()); });
    EventManager::Connect(SimpleEvent::CameraRollToNextCheckpointStart, this, &Cart::Leave);
    EventManager::Connect(SimpleEvent::CameraRollToNextCheckpointDone, this,
                          [this] { DriveInto(m_gameManager->NextCheckpoint()); });
    // Keeps the order of the wheels, because the ground tests pick the left one by index 0 and the
    // right one by index 1.
    for (const Ref<SceneObject>& wheel : wheels) {
        m_wheelColliders.push_back(wheel->GetComponent<Collider>());
    }
    m_colliders = GetComponentsInChildren<Collider>();
}

void Cart::SetInitialPosition() {
    HideTo(GetCartPositionOutOfScreenWP(*m_gameManager->CurrentCheckpoint()));
}

void Cart::DriveInto(const Ref<Checkpoint>& checkpoint) {
    SetPositionTo(GetCartPositionOutOfScreenWP(*checkpoint) + Vector3(0, PutDownHeight, 0), true);
    // Set only after SetPositionTo, which calls Stop and so clears the destination. The other way
    // round, Drive would have no checkpoint to put a fallen cart on.
    m_destination = checkpoint;
    MoveTo(GetCartPositionWP(*checkpoint));
}

void Cart::Leave() {
    const Checkpoint& checkpoint = *m_gameManager->CurrentCheckpoint();
    SetCartCollisions(checkpoint);
    HideTo(GetCartPositionOutOfScreenWP(checkpoint));
}

// Lets the cart pass through the indestructible objects of the checkpoint that it leaves. Objects
// that can be damaged are left as they are, and so are those that lack either component.
void Cart::SetCartCollisions(const Checkpoint& checkpoint) {
    for (const Ref<LevelObject>& object : checkpoint.LevelObjects()) {
        if (!object) continue;
        const auto damage = object->GetLevelComponent<DamageComponent>();
        const auto collision = object->GetLevelComponent<CollisionComponent>();
        if (!damage || !damage->Indestructible() || !collision) continue;
        for (const Ref<Collider>& collider : m_colliders) {
            collider->IgnoreCollision(collision->Collider2D());
        }
    }
}

void Cart::MoveTo(Vector3 target) {
    // OnFixedStep calls Drive only for a kinematic body, so without this the cart would not be
    // steered.
    m_rb->SetType(BodyType::Kinematic);
    HideTo(target);
}

void Cart::HideTo(Vector3 target) {
    m_moving = true;
    m_sourcePos = GetTransform()->Position();
    m_targetPos = target;
    // Measured after the target is set, since DistanceToTarget reads it. Drive uses this length to
    // tell how much of the way is covered.
    m_totalDistanceToTarget = DistanceToTarget();
    MovingSubject.Emit(true);
}

// Emits false even if the cart was standing still, so DriveInto sends false before the true of its
// new move.
void Cart::Stop() {
    m_moving = false;
    m_destination = nullptr;
    m_rb->SetType(BodyType::Static);
    MovingSubject.Emit(false);
}

void Cart::SetPositionTo(Vector3 position, bool land) {
    Stop();
    GetTransform()->SetPosition(position);
    // Levelled before landing, because the rays of GetDir run along the cart's own up direction.
    GetTransform()->SetRotation(0);
    if (land) Land();
}

void Cart::SetPositionToCheckpoint(const Checkpoint& checkpoint) {
    SetPositionTo(GetCartPositionWP(checkpoint), true);
}

bool Cart::IsCartInValidPos(const Checkpoint& checkpoint) const {
    return Math::Distance(GetTransform()->Position(), GetCartPositionWP(checkpoint)) <= ArrivalDistance;
}

// With the cart at (10, 5) and a zone of (2, -1), the corner is (12, 4): (11, 6) is inside and
// (13, 6) is not. There is no limit to the left or above.
bool Cart::IsInCartZone(Vector2 point) const {
    const Vector2 corner = GetTransform()->Position2D() + m_cartZone;
    return point.x < corner.x && point.y > corner.y;
}

bool Cart::IsLeftWheelOnTheGround() const {
    return m_wheelColliders[0]->IsTouchingLayers(m_mask);
}

bool Cart::IsRightWheelOnTheGround() const {
    return m_wheelColliders[1]->IsTouchingLayers(m_mask);
}

// Finds the line of the ground under both wheels. Each ray starts 3 above its wheel, so ground
// somewhat higher than the wheel is found too. Hits at (0, 1) and (4, 1) give the direction (1, 0)
// and the midpoint (2, 1); a distance of 0 at either wheel gives no line.
std::optional<Cart::GroundLine> Cart::GetDir() const {
    const Vector2 up = GetTransform()->Up();
    const auto probe = [&](const Ref<SceneObject>& wheel) {
        return Physics::Raycast(wheel->GetTransform()->Position2D() + WheelRayHeight * up, -up, WheelRayLength, m_mask);
    };
    const CastHit left = probe(wheels[0]);
    const CastHit right = probe(wheels[1]);
    if (left.distance <= 0 || right.distance <= 0) return std::nullopt;
    return GroundLine{Math::Normalized(right.point - left.point), (left.point + right.point) / 2.f};
}

// Tilting the cart moves its wheels over other ground, so it looks twice.
void Cart::Land() {
    std::optional<GroundLine> ground;
    for (int pass = 0; pass < 2; ++pass) {
        ground = GetDir();
        // Without ground the position stays as it is, though a tilt from the first pass is kept.
        if (!ground) return;
        GetTransform()->SetRotation(Math::AngleOf(ground->direction));
    }
    // For level ground the direction turned by 90 degrees is (0, 1), so a lift of 2 puts the
    // origin 2 above the midpoint.
    GetTransform()->SetPosition({ground->midpoint + Math::Rotate(ground->direction, 90) * lift, 0});
}

void Cart::OnFixedStep() {
    if (!m_moving) return;
    if (m_rb->Type() == BodyType::Kinematic) Drive();
    // Drive may have stopped the cart itself, so m_moving is tested again. The comparison of x
    // ends a move that has overshot its mark, which the distance alone could miss.
    if (m_moving && (DistanceToTarget() < ArrivalDistance || m_rb->Position().x > m_targetPos.x)) Stop();
}

void Cart::Drive() {
    Vector2 direction = FollowGround();
    const bool grounded = IsLeftWheelOnTheGround() || IsRightWheelOnTheGround();
    // High above the ground it levels out; close above it, it keeps the way it was going.
    bool levelsOut = false;
    if (!grounded) {
        const CastHit below = Physics::Raycast(m_rb->Position(), VectorDown, FallRayLength, m_mask);
        // With no ground left below it, it would fall for ever while the level waits for it to stop.
        if (!below && HasFallenOutOfView()) return SetPositionToCheckpoint(*m_destination);
        // Ground 40 below makes the cart level out, while ground 6 below keeps the last direction.
        if (below && below.distance > GroundRayLength)
            levelsOut = true;
        else if (below)
            direction = m_lastVelocity;
    }

    // The angle is measured from straight up: (1, 0) is at 90 degrees and gives a tilt of 0, (1,
    // 1) gives 45 and (1, -1) gives -45.
    const float targetTilt = levelsOut ? 0 : 90 - Math::Angle(VectorUp, direction);
    m_rb->SetRotation(Math::LerpAngle(m_rb->Rotation(), targetTilt, Time::FixedDelta() * rotationSmoothing));

    // Added after the tilt is worked out, so the fall doesn't tip the cart. A level direction (1,
    // 0) becomes (1, -1), and the normalizing below keeps the speed the same.
    if (!grounded) direction = m_lastVelocity = direction + VectorDown;
    // With 30 of 40 still to go, 0.25 is covered; a move of no length counts as complete, which
    // avoids dividing by zero. The curve must give more than 0 at 0, or the cart would never set
    // out.
    const float covered = m_totalDistanceToTarget > 0 ? 1 - DistanceToTarget() / m_totalDistanceToTarget : 1;
    const float speed = accelerationCurve.Evaluate(covered) * motorSpeed;
    m_rb->SetVelocity(Math::Normalized(direction) * speed);
    TurnWheels(speed * Time::FixedDelta());
}

// Along the ground below, and upwards as well where that rises steeply ahead.
Vector2 Cart::FollowGround() {
    const Vector2 origin = raycastPosition->Position2D();
    Vector2 direction{0};
    if (const CastHit ground = Physics::Raycast(origin, VectorDown, GroundRayLength, m_mask)) {
        // The normal turned clockwise by 90 degrees points right along the ground: (0, 1) gives
        // (1, 0), and the slope normal (-0.6, 0.8) gives (0.8, 0.6), uphill.
        direction = m_lastVelocity = {ground.normal.y, -ground.normal.x};
    }
    if (Physics::Raycast(origin, GetTransform()->Right(), WallRayLength, m_mask)) {
        direction = m_lastVelocity = direction + VectorUp;
    }
    return direction;
}

// Moves that DriveInto didn't start have no destination; the answer is then false, which also
// guards the dereference in Drive.
bool Cart::HasFallenOutOfView() const {
    return m_destination && m_rb->Position().y < m_destination->CameraArea()->LeftBottomWorldPos().y;
}

float Cart::DistanceToTarget() const {
    return Math::Distance(m_rb->Position(), Vector2(m_targetPos));
}

void Cart::TurnWheels(float distance) {
    for (const Ref<Collider>& wheel : m_wheelColliders) {
        // Arc length over radius: 0.1 travelled on a wheel of radius 0.5 is 0.2 radians, about
        // 11.5 degrees. It is subtracted because driving right turns a wheel clockwise.
        const float turn = distance / wheel->Bounds().Extents().x * Math::RadToDeg;
        for (Transform* picture : wheel->GetTransform()->ChildList()) {
            picture->SetLocalRotation(picture->LocalRotation() - turn);
        }
    }
}
