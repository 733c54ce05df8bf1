#pragma once

#include "engine/physics/LayerMask.h"
#include "level/birds/flight/AimLineSimulationFrame.h"

class PhysicsBody;

// Works out a bird's whole flight before it leaves the sling, in the physics engine's fixed steps.
class TrajectoryCalculator {
public:
    static constexpr int MAX_STEP_COUNT = 5000;
    // Steps to a batch. One overlap query tells whether a batch needs sweeping, and the first batch never does.
    static constexpr int COL_CHECK_SKIP = 16;

    // Appends the frames up to the step before the first hit. `force` is an impulse on `target`, which is only read.
    // `lastHitPosition` is the end of the step that hit, or zero. With `backwallAimline` the right edge reflects once.
    static void CalculateTrajectory(Vector2 position, Vector2 force, const PhysicsBody& target, float collisionRadius,
                                    LayerMask collisionMask, FlightPath& frames, Vector2& lastHitPosition,
                                    bool backwallAimline = false);

private:
    static AimLineSimulationFrame::CollisionReport HitSomething(Vector2 pos, Vector2 lastPos, float birdRadius,
                                                                LayerMask mask, float simulationTime, bool bounce,
                                                                Vector2& contactPos);
};
