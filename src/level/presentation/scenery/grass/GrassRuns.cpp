#include "level/presentation/scenery/grass/GrassRuns.h"

#include "engine/base/Math.h"

using GrassRuns::Points;

namespace {

constexpr float LeastSpacing = 0.5f;

Vector2 Before(const Points& loop, size_t index) {
    return loop[(index + loop.size() - 1) % loop.size()];
}

Vector2 After(const Points& loop, size_t index) {
    return loop[(index + 1) % loop.size()];
}

Vector2 NormalOf(Vector2 from, Vector2 to) {
    return Math::Normalized(Vector2(from.y - to.y, to.x - from.x));
}

Points VertexNormals(const Points& outline) {
    Points normals;
    for (size_t index = 0; index < outline.size(); ++index) {
        const Vector2 point = outline[index];
        normals.push_back(
            Math::Normalized(NormalOf(Before(outline, index), point) + NormalOf(point, After(outline, index))));
    }
    return normals;
}

// Measured from the last point kept, so that a finely drawn curve keeps its shape.
Points Thinned(const Points& run) {
    Points thinned;
    for (const Vector2 point : run) {
        if (thinned.empty() || Math::Distance(thinned.back(), point) >= LeastSpacing) thinned.push_back(point);
    }
    return thinned;
}

float LengthOf(const Points& run) {
    float length = 0;
    for (size_t index = 1; index < run.size(); ++index) {
        length += Math::Distance(run[index - 1], run[index]);
    }
    return length;
}

} // namespace

std::vector<Points> GrassRuns::Find(const Points& outline, const Rules& rules) {
    const Points normals = VertexNormals(outline);
    Points inset;
    for (size_t index = 0; index < outline.size(); ++index) {
        inset.push_back(outline[index] - normals[index] * rules.inset);
    }

    std::vector<Points> runs;
    bool isOpen = false;
    for (size_t index = 0; index < inset.size(); ++index) {
        const Vector2 point = inset[index];
        const float turn = Math::Angle(point - Before(inset, index), After(inset, index) - point);
        const bool grows = normals[index].y > rules.leastUp && turn < rules.sharpestTurn;
        if (grows && !isOpen) runs.push_back({Before(inset, index)});
        if (grows || isOpen) runs.back().push_back(point);
        isOpen = grows;
    }

    std::ranges::transform(runs, runs.begin(), Thinned);
    std::erase_if(runs, [&rules](const Points& run) { return run.size() < 2 || LengthOf(run) <= rules.shortest; });
    return runs;
}
