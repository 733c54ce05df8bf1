#pragma once

#include <vector>

#include "engine/base/Vector.h"

// One step of a simulated flight: where the bird's centre is, so many seconds after the launch.
struct AimLineSimulationFrame {
    enum class CollisionReport { None = -1, Hit, Bounce };

    Vector3 Position{0};
    float SimulationTime = 0;
    CollisionReport Colliding = CollisionReport::None;
};

using FlightPath = std::vector<AimLineSimulationFrame>;
