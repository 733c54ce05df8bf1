#include "engine/physics/geometry/Outline.h"

#include "engine/physics/geometry/PointsLeft.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>

using Planar::Cross;

namespace {

constexpr float Infinity = std::numeric_limits<float>::infinity();
constexpr float WeldDistance = 0.005f;
constexpr float InLineDistance = 0.0005f;
constexpr float MinArea = 1e-5f;

// Indices into a path.
using Ring = std::vector<int>;

bool IsNeedless(Vector2 before, Vector2 point, Vector2 after) {
    const float span = std::max(glm::distance(before, after), WeldDistance);
    return glm::distance(before, point) < WeldDistance ||
           std::abs(Cross(point - before, after - before)) < InLineDistance * span;
}

// Cuts triangles off a path, the one with the shortest cut first, which keeps slivers rare.
class EarClipper {
public:
    explicit EarClipper(std::span<const Vector2> path)
        : m_path(path), m_before(path.size()), m_after(path.size()), m_cuts(path.size(), Infinity), m_pointsLeft(path) {
        const int count = static_cast<int>(path.size());
        for (int index = 0; index < count; ++index) {
            m_before[index] = (index + count - 1) % count;
            m_after[index] = (index + 1) % count;
        }
    }

    std::vector<Ring> Triangles() {
        std::vector<Ring> triangles;
        MeasureAll();
        for (int left = static_cast<int>(m_path.size()); left >= 3; --left) {
            if (Shortest().cut == Infinity) {
                MeasureAll();
            }
            const int corner = Shortest().corner;
            const Ring ear = {m_before[corner], corner, m_after[corner]};
            if (Cross(m_path[ear[1]] - m_path[ear[0]], m_path[ear[2]] - m_path[ear[0]]) > 0) {
                triangles.push_back(ear);
            }
            m_after[ear[0]] = ear[2];
            m_before[ear[2]] = ear[0];
            m_pointsLeft.Forget(corner);
            Measure(ear[0]);
            Measure(ear[2]);
        }
        return triangles;
    }

private:
    // A corner's cut as it was measured; the shortest comes first, and of equal ones that of the first corner.
    struct Measured {
        float cut;
        int corner;

        bool operator>(const Measured& other) const {
            return cut > other.cut || (cut == other.cut && corner > other.corner);
        }
    };

    // The shortest cut of a corner left, as it was last measured. A corner's earlier measures stay in the heap until
    // they come up, and are passed over then.
    const Measured& Shortest() {
        while (!m_pointsLeft.IsLeft(m_byCut.front().corner) || m_cuts[m_byCut.front().corner] != m_byCut.front().cut) {
            std::ranges::pop_heap(m_byCut, std::greater());
            m_byCut.pop_back();
        }
        return m_byCut.front();
    }

    void MeasureAll() {
        m_byCut.clear();
        for (int corner = 0; corner < static_cast<int>(m_path.size()); ++corner) {
            if (m_pointsLeft.IsLeft(corner)) Measure(corner);
        }
    }

    void Measure(int corner) {
        const int first = m_before[corner], third = m_after[corner];
        const Vector2 a = m_path[first];
        const Vector2 b = m_path[corner];
        const Vector2 c = m_path[third];
        const bool isEar = Cross(b - a, c - a) > 0 && IsEmpty(first, corner, third);
        m_cuts[corner] = isEar ? glm::distance(a, c) : Infinity;
        m_byCut.push_back({m_cuts[corner], corner});
        std::ranges::push_heap(m_byCut, std::greater());
    }

    bool IsEmpty(int first, int second, int third) {
        return m_pointsLeft.IsEmpty(first, second, third, [](Vector2 a, Vector2 b, Vector2 c, Vector2 p) {
            return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
        });
    }

    std::span<const Vector2> m_path;
    // By point: its neighbours while it is left, and its cut as last measured.
    std::vector<int> m_before;
    std::vector<int> m_after;
    std::vector<float> m_cuts;
    PointsLeft m_pointsLeft;
    // The corners' cuts, the shortest first.
    std::vector<Measured> m_byCut;
};

bool IsConvex(std::span<const Vector2> path, const Ring& ring) {
    for (size_t i = 0; i < ring.size(); ++i) {
        const Vector2 corner = path[ring[(i + 1) % ring.size()]];
        if (Cross(corner - path[ring[i]], path[ring[(i + 2) % ring.size()]] - corner) <= 0) {
            return false;
        }
    }
    return true;
}

// `first` has the edge (from, to) and `second` the same edge backwards.
Ring Joined(Ring first, Ring second, int from, int to) {
    std::ranges::rotate(first, std::ranges::find(first, to));
    std::ranges::rotate(second, std::ranges::find(second, from));
    first.insert(first.end(), second.begin() + 1, second.end() - 1);
    return first;
}

// Joins neighbours while the result stays convex and small enough. A ring that was absorbed is left empty.
void JoinNeighbours(std::span<const Vector2> path, std::vector<Ring>& rings) {
    std::map<std::pair<int, int>, size_t> owners;
    const auto claimEdges = [&](size_t index) {
        const Ring& ring = rings[index];
        for (size_t i = 0; i < ring.size(); ++i) {
            owners[{ring[i], ring[(i + 1) % ring.size()]}] = index;
        }
    };
    for (size_t index = 0; index < rings.size(); ++index) {
        claimEdges(index);
    }
    for (const auto& [edge, index] : owners) {
        const auto twin = owners.find({edge.second, edge.first});
        if (edge.first > edge.second || twin == owners.end() || twin->second == index) {
            continue;
        }
        Ring joined = Joined(rings[index], rings[twin->second], edge.first, edge.second);
        if (joined.size() <= Convex::MaxPoints && IsConvex(path, joined)) {
            rings[twin->second].clear();
            rings[index] = std::move(joined);
            claimEdges(index);
        }
    }
}

} // namespace

float Outline::Area(std::span<const Vector2> path) {
    float doubled = 0;
    for (size_t i = 2; i < path.size(); ++i) {
        doubled += Cross(path[i - 1] - path[0], path[i] - path[0]);
    }
    return doubled / 2;
}

std::vector<Vector2> Outline::Cleaned(std::span<const Vector2> path) {
    std::vector<Vector2> points;
    std::ranges::copy_if(path, std::back_inserter(points), Planar::IsFinite);
    // Each round keeps the points that are needed between the one kept before and the next, in place, and rounds go on
    // until one drops nothing. Erasing each needless point where it stood moved all that followed it, which made a
    // fuzzed level's outlines of thousands of points slower to clean than to cut into pieces.
    for (size_t before = 0; before != points.size();) {
        before = points.size();
        size_t kept = 0;
        for (size_t read = 0; read < before; ++read) {
            // A path of fewer than three points keeps them all.
            const bool isNeedless =
                kept + before - read >= 3 && IsNeedless(kept > 0 ? points[kept - 1] : points[before - 1], points[read],
                                                        read + 1 < before ? points[read + 1] : points[0]);
            if (!isNeedless) {
                points[kept++] = points[read];
            }
        }
        points.resize(kept);
    }
    const float area = Area(points);
    if (!std::isfinite(area) || std::abs(area) < MinArea) {
        return {};
    }
    if (area < 0) {
        std::ranges::reverse(points);
    }
    return points;
}

std::vector<Convex> Outline::Decomposed(std::span<const Vector2> path) {
    std::vector<Ring> rings = EarClipper(path).Triangles();
    JoinNeighbours(path, rings);
    std::vector<Convex> pieces;
    for (const Ring& ring : rings) {
        std::vector<Vector2> corners;
        for (const int index : ring) {
            corners.push_back(path[index]);
        }
        corners = Cleaned(corners);
        if (!corners.empty()) {
            pieces.push_back(Convex::Polygon(corners));
        }
    }
    return pieces;
}

Gap Outline::GapTo(std::span<const Vector2> path, Vector2 point) {
    Gap gap{Infinity, point};
    bool inside = false;
    for (size_t i = 0; i < path.size(); ++i) {
        const Vector2 from = path[i];
        const Vector2 to = path[(i + 1) % path.size()];
        const Vector2 closest = Planar::ClosestOnSegment(point, from, to);
        const float distance = glm::distance(point, closest);
        if (distance < gap.distance) {
            gap.distance = distance;
            gap.point = closest;
        }
        if ((from.y > point.y) != (to.y > point.y) && (Cross(to - from, point - from) > 0) == (to.y > from.y)) {
            inside = !inside;
        }
    }
    if (inside) {
        gap.distance = -gap.distance;
    }
    if (gap.distance != 0 && !path.empty()) {
        gap.normal = (point - gap.point) / gap.distance;
    }
    return gap;
}
