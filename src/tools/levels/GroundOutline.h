#pragma once

#include <vector>

#include "engine/base/Vector.h"
#include "level/model/terrain/TerrainRecords.h"

// The ground that runs through a whole level. It is level at each of its points and eases from one to the next, so
// two points of one height have exactly flat ground between them.
class GroundOutline {
public:
    // From left to right; throws LevelSourceError otherwise.
    void Add(Vector2 point);
    float HeightAt(float x) const;
    bool IsFlat(float left, float right) const;
    // Closed far beyond what any screen shows.
    SplineLists ToSpline() const;

    // Other shapes, which come out clockwise.
    static SplineLists Polygon(std::vector<Vector2> corners);
    static SplineLists Blob(std::vector<Vector2> points);
    static SplineLists Island(float left, float right, float top);

private:
    std::vector<Vector2> m_points;
};
