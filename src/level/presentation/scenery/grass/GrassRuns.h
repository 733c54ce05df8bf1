#pragma once

#include <vector>

#include "engine/base/Vector.h"

// Finds the stretches of a ground's outline on which grass grows. Safe on any thread.
namespace GrassRuns {

using Points = std::vector<Vector2>;

struct Rules {
    float leastUp;
    float sharpestTurn;
    float shortest;
    float inset;
};

// The outline is closed and clockwise. A run takes in the point before and the point after its grassy ones.
std::vector<Points> Find(const Points& outline, const Rules& rules);

} // namespace GrassRuns
