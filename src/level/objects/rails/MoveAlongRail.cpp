/*
 * Keeps a body on a rail's spline and moves it by forces. Each frame OnFrame runs down two timers,
 * HoldOnRail snaps the body to the closest point of the curve and strips any velocity that leaves
 * it, and then the move type decides on a push. In turn mode the game state event picks the next
 * goal point, while OnFrame pulls the body there over the following frames. The tangent and spline
 * parameter that HoldOnRail stores are shared state, so it has to run before the pushes.
 */
#include "level/objects/rails/MoveAlongRail.h"

#include "core/events/EventManager.h"
#include "core/events/records/LevelEvents.h"
#include "engine/base/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "level/flow/GameState.h"
#include "level/objects/rails/Rail.h"
#include "level/objects/rails/Spline.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float FreezeSeconds = 0.5f;
constexpr float ForceReduceSeconds = 0.5f;
constexpr float PulledDrag = 10;
constexpr float PulledAngularDrag = 2;

} // namespace

DESCRIBE(MoveAlongRail) {
    OPTIONAL_FIELDS(rail);
    FIELDS(moveType, timeBetweenPoints, moveForce, motorVelocity, motorForce, ifTouchForceReduce, direction);
    STATE(currentGoalSplinePoint, currentNormal, currentTangentialVelocity);
}

void MoveAlongRail::OnEnable() {
    EventManager::AsObservable<Event_GameStateChanged>().Subscribe(
        WhileEnabled(), [this](const Event_GameStateChanged& change) { OnGameStateChanged(change); });
}

void MoveAlongRail::OnStart() {
    body = GetComponent<PhysicsBody>();
}

void MoveAlongRail::FreezeForSomeTime() {
    // Sets the time and does not add to it, so repeated calls restart the half second rather than
    // stack.
    freezeTimeLeft = FreezeSeconds;
}

void MoveAlongRail::OnContactStay(const Collision&) {
    // Each contact report winds the timer up again, so the weaker push lasts until half a second
    // after the last report.
    forceReduceTimeLeft = ForceReduceSeconds;
}

bool MoveAlongRail::HasRail() const {
    return rail && rail->HasPoints();
}

bool MoveAlongRail::IsOverlappingCurrentGoal() const {
    // Tests the point last written by the frame code. In turn mode that is the moving target of
    // PullTowardGoal, which is the goal point itself only once position has reached 1.
    return GetComponent<Collider>()->Contains(currentGoalPosition);
}

void MoveAlongRail::OnGameStateChanged(const Event_GameStateChanged& change) {
    // Coming back from a pause enters PlayerTurn as well, but it is the same turn and must not
    // advance the goal.
    const bool turnBegins = change.newState == GameState::PlayerTurn && change.oldState != GameState::Paused;
    // The first turn skips the overlap test so that MoveToNextPoint is sure to be called and can
    // clear its flag. Later turns advance only once the body has caught up with its target.
    if (turnBegins && moveType == MoveType::MoveAtNextTurn && (firstGameStateChange || IsOverlappingCurrentGoal())) {
        MoveToNextPoint();
    }
}

void MoveAlongRail::MoveToNextPoint() {
    if (std::exchange(firstGameStateChange, false) || !HasRail()) {
        return;
    }
    const Spline& spline = *rail->Spline();
    const int count = spline.Count();
    previousGoalSplinePoint = currentGoalSplinePoint;
    const int next = currentGoalSplinePoint + direction;
    if (spline.loop) {
        // Adding count keeps the remainder from going negative: with 4 points, goal 0 and
        // direction -1, it is (-1 + 4) % 4 = 3.
        currentGoalSplinePoint = (next + count) % count;
    } else {
        // The turn is made before the step. With 4 points, goal 3 and direction 1, next is 4, so
        // direction becomes -1 and the new goal is 2.
        if (next < 0 || next >= count) {
            direction = -direction;
        }
        currentGoalSplinePoint += direction;
    }
    position = 0;
}

void MoveAlongRail::OnFrame() {
    if (!HasRail()) {
        return;
    }
    // The timers run down ahead of the check below, so they also expire while the body is not
    // simulated.
    freezeTimeLeft = std::max(0.f, freezeTimeLeft - Time::Delta());
    forceReduceTimeLeft = std::max(0.f, forceReduceTimeLeft - Time::Delta());
    // Forces add up until the next step, so none may be added while there are no steps.
    if (body->Type() != BodyType::Dynamic || !body->IsSimulated() || Time::Delta() == 0) {
        return;
    }
    HoldOnRail(*rail->Spline());
    if (moveType == MoveType::Motorized) {
        currentTangentialVelocity = Math::Dot(body->Velocity(), currentTangent);
        // The force grows with the missing speed: at the defaults, a body moving at 0.5 gets (2 -
        // 0.5) * 170 = 255 along the track, and one moving at 3 is braked with 170.
        Push(currentTangent * (motorVelocity - currentTangentialVelocity) * motorForce);
    } else if (moveType == MoveType::MoveAtNextTurn) {
        PullTowardGoal(*rail->Spline());
    }
}

void MoveAlongRail::HoldOnRail(const Spline& spline) {
    // While frozen, the parameter of the last look is kept, so each frame puts the body back at
    // the same place on the curve.
    if (freezeTimeLeft <= 0) {
        currentClosestSplineT = spline.GetClosestTAtPoint(GetTransform()->Position2D());
    }
    currentTangent = spline.GetForwardTangent(currentClosestSplineT);
    currentNormal = {-currentTangent.y, currentTangent.x};
    currentGoalPosition = spline.Evaluate(currentClosestSplineT);
    GetTransform()->SetPosition2D(currentGoalPosition);
    // Keeps just the part of the velocity along the track. Otherwise gravity or a collision would
    // build up speed away from the rail.
    body->SetVelocity(currentTangent * Math::Dot(body->Velocity(), currentTangent));
}

void MoveAlongRail::PullTowardGoal(const Spline& spline) {
    const int goal = currentGoalSplinePoint;
    const int previous = previousGoalSplinePoint;
    // Neighbouring points differ by 1, so a larger gap means the step crossed the seam of a loop.
    // From point 4 to 0 of five points goal is the smaller one, yet the move is forward, which is
    // why the comparison flips.
    const bool wraps = std::abs(goal - previous) > 1;
    const bool isBackward = wraps ? goal > previous : goal < previous;
    const float progress = goal == previous ? 0 : Math::SmoothStep(0, 1, position);
    // Segment -2 closes a loop, from its last point to its first.
    const int segment = wraps ? -2 : std::max(goal, previous) - 2;
    currentGoalPosition = spline.ToWorld(spline.EvaluateLocal(segment, isBackward ? 1 - progress : progress));
    // Works like a spring: the further the body lags behind the moving target, the harder it is
    // pulled. The drag set next damps the swing.
    Push((currentGoalPosition - GetTransform()->Position2D()) * moveForce);
    body->SetDrag(PulledDrag);
    body->SetAngularDrag(PulledAngularDrag);
    // Guards the division. position itself rises evenly, and the easing is applied only where it
    // is read.
    if (timeBetweenPoints > 0) {
        position = Math::Clamp01(position + Time::Delta() / timeBetweenPoints);
    }
}

void MoveAlongRail::Push(Vector2 force) {
    // A share of 0.25 leaves three quarters of the force, for the motor and the turn pull alike.
    body->AddForce(forceReduceTimeLeft > 0 ? force * (1 - ifTouchForceReduce) : force);
}
