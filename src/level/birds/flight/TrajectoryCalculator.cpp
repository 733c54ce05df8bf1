/*
 * Simulates a flight step by step and records a frame for each step until something is hit. Steps
 * run in batches: one overlap query around a batch decides whether its steps are swept with circle
 * casts, so open air costs little. The projectile's state carries over from batch to batch, while
 * the query works on its own copy.
 */
#include "level/birds/flight/TrajectoryCalculator.h"

#include <algorithm>
#include <string>

#include "engine/base/Math.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "level/objects/zones/KillZone.h"

namespace {

using Report = AimLineSimulationFrame::CollisionReport;

// Nothing is met within this many seconds of the launch.
constexpr float GraceTime = 0.1f;
constexpr float BroadPhaseMargin = 1.2f;

// A point in flight. Its motion is kept as the way that it makes in one step.
struct Projectile {
    // Updates the stride but only returns the new position. The caller stores it, and so can bend
    // a step at a bounce first.
    Vector2 Advance() {
        stride = (stride + gravity) * damping;
        return position + stride;
    }

    Vector2 position;
    Vector2 stride;
    Vector2 gravity;
    float damping;
};

// Whether anything lies within reach of its next `steps` steps.
bool IsNearSomething(Projectile flyer, int steps, float radius, LayerMask mask) {
    const float firstStride = Math::Length(flyer.stride);
    for (int step = 0; step < steps / 2; ++step) {
        flyer.position = flyer.Advance();
    }
    // The circle sits on the batch's halfway point and reaches half a batch each way. Strides of
    // 0.5 and a radius of 0.25 give 0.5 * 16 / 2 * 1.2 + 0.25 = 5.05. The margin leaves room for
    // strides that grow after the halfway point.
    const float reach = std::max(firstStride, Math::Length(flyer.stride)) * steps / 2 * BroadPhaseMargin + radius;
    // One answer is enough, and the aim line asks on every drag event: the list keeps its memory for the whole run.
    static Physics::ColliderList s_colliders;
    Physics::OverlapCircle(flyer.position, reach, mask, 1, s_colliders);
    return !s_colliders.empty();
}

} // namespace

void TrajectoryCalculator::CalculateTrajectory(Vector2 position, Vector2 force, const PhysicsBody& target,
                                               float collisionRadius, LayerMask collisionMask, FlightPath& frames,
                                               Vector2& lastHitPosition, bool backwallAimline) {
    const float dt = Time::FixedDelta();
    // An impulse over mass is a velocity, and times dt it is a stride: 20 on a mass of 2 at dt
    // 0.02 gives 0.2 units a step. Gravity takes dt twice for the same reason. The clamp keeps a
    // large drag from reversing the flight.
    Projectile flyer{position, force / target.Mass() * dt, dt * dt * target.GravityScale() * Physics::Gravity(),
                     Math::Clamp01(1 - dt * target.Drag())};
    float time = 0;
    bool hasBounced = false;
    lastHitPosition = Vector2(0);
    frames.push_back({{position, 0}, time});

    for (int step = 0; step < MAX_STEP_COUNT; step += COL_CHECK_SKIP) {
        const bool isNear = time >= GraceTime && IsNearSomething(flyer, COL_CHECK_SKIP, collisionRadius, collisionMask);
        for (int inBatch = 0; inBatch < COL_CHECK_SKIP; ++inBatch) {
            const Vector2 from = flyer.position;
            Vector2 to = flyer.Advance();
            time += dt;

            Vector2 contact{0};
            Report report = isNear
                                ? HitSomething(to, from, collisionRadius, collisionMask, time, backwallAimline, contact)
                                : Report::None;
            if (report == Report::Hit) {
                lastHitPosition = to;
                return;
            }
            if (report == Report::Bounce && !hasBounced) {
                // The share of the step flown before contact dates the extra frame: with dt 0.02,
                // a step ending at 1.00 and a share of 0.25, it gets 0.985.
                const float share = Math::Distance(contact, from) / Math::Distance(to, from);
                frames.push_back({{contact, 0}, time - dt * (1 - share), Report::Bounce});
                // The step ends back at its starting x, with the climb to the contact doubled:
                // from (3, 5) by way of (3.5, 5.2) to (3, 5.4).
                to = {from.x, 2 * contact.y - from.y};
                flyer.stride.x = -flyer.stride.x;
                report = Report::None;
                hasBounced = true;
            }
            frames.push_back({{to, 0}, time, report});
            flyer.position = to;
        }
    }
}

Report TrajectoryCalculator::HitSomething(Vector2 pos, Vector2 lastPos, float birdRadius, LayerMask mask,
                                          float simulationTime, bool bounce, Vector2& contactPos) {
    contactPos = Vector2(0);
    const CastHit hit = Physics::CircleCast(lastPos, birdRadius, pos - lastPos, Math::Distance(pos, lastPos), mask);
    if (!hit) return Report::None;
    const std::string& layer = hit.collider->GetSceneObject()->Layer();
    if (simulationTime < GraceTime && layer == "Ground") return Report::None;

    contactPos = hit.centre;
    const Ref<KillZone> zone = layer == "KillZone" ? hit.collider->GetComponent<KillZone>() : nullptr;
    return bounce && zone && zone->Direction() == KillZone::KillZoneDirection::Right ? Report::Bounce : Report::Hit;
}
