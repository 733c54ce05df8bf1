/*
 * Turns curves into meshes in two ways. A fill samples the curve as a closed outline and clips it
 * into triangles; a strip puts a vertex on either side of each sample and lays two triangles
 * between neighbouring pairs. Both write positions, indices and texture coordinates straight into
 * the mesh of a new child's renderer. A fill's outline must run clockwise, since an ear is
 * recognised by its clockwise turn.
 */
#include "core/util/geometry/MeshTool.h"

#include "core/util/geometry/BezierCurve.h"
#include "core/util/logging/Debug.h"
#include "core/util/scene/ComponentHelper.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace MeshTool {
namespace {

// An outline with no ear left to find, such as a counterclockwise one, would otherwise be searched
// for ever.
constexpr size_t PassesPerVertex = 10;

using Triangle = std::array<uint32_t, 3>;

// The corners form an ear when no other vertex lies strictly inside them and the middle one is a
// clockwise turn. For (0, 0), (1, 1), (2, 0) in XY the normal points up and a - b down and left,
// 135 degrees apart, so this is an ear; a straight corner gives 90 and is not.
bool IsEar(const std::vector<Vector3>& vertices, const Triangle& corners, Math::AxisSpace space) {
    const Vector3 a = vertices[corners[0]];
    const Vector3 b = vertices[corners[1]];
    const Vector3 c = vertices[corners[2]];
    for (uint32_t i = 0; i < vertices.size(); ++i) {
        const bool isCorner = std::ranges::find(corners, i) != corners.end();
        if (!isCorner && Math::PointInTriangle(vertices[i], a, b, c, Math::AxisSpace::XY)) {
            return false;
        }
    }
    // The outline must turn clockwise at b.
    return Math::Angle(a - b, Math::GetCounterClockwiseNormal(c - a, space)) > 90;
}

// Goes round from the last corner to the next vertex still in the outline. The caller has at least
// three left and only two are excluded, so there is one to find.
uint32_t NextCorner(const std::vector<bool>& clipped, const Triangle& corners) {
    for (size_t step = 1; step <= clipped.size(); ++step) {
        const auto index = static_cast<uint32_t>((corners[2] + step) % clipped.size());
        if (!clipped[index] && index != corners[0] && index != corners[2]) {
            return index;
        }
    }
    Debug::LogError("[MeshTool] CreateTerrainMesh safe counter 2 reached in while loop");
    return corners[2];
}

// A clockwise square 0, 1, 2, 3 yields (0, 1, 2), loses vertex 1, then yields (0, 2, 3) and stops
// with two vertices left. Fewer than three vertices give no triangles.
std::vector<uint32_t> ClipEars(const std::vector<Vector3>& vertices, Math::AxisSpace space) {
    std::vector<uint32_t> triangles;
    std::vector<bool> clipped(vertices.size());
    Triangle corners{0, 1, 2};
    size_t remaining = vertices.size();
    for (size_t pass = 0; remaining >= 3; ++pass) {
        if (pass == PassesPerVertex * vertices.size()) {
            Debug::LogError("[MeshTool] CreateTerrainMesh safe counter reached in while loop");
            break;
        }
        if (IsEar(vertices, corners, space)) {
            triangles.insert(triangles.end(), corners.begin(), corners.end());
            clipped[corners[1]] = true;
            --remaining;
        } else {
            // Without an ear the three corners move on by one vertex. After an ear the first
            // corner stays, because it is now next to the third.
            corners[0] = corners[1];
        }
        if (remaining >= 3) {
            corners = {corners[0], corners[2], NextCorner(clipped, corners)};
        }
    }
    return triangles;
}

} // namespace

std::vector<Vector3> SamplePoints(const BezierCurve& curve, bool loop) {
    const int count = curve.Curve().Count() * curve.BezierPrecision();
    std::vector<Vector3> points;
    // Starts at 1, so that a loop ending on its start does not hold that point twice. Four nodes
    // at precision 10 give 40 points, at 1/40 to 1.
    for (int i = 1; i <= count; ++i) {
        points.push_back(curve.Curve().GetPoint(static_cast<float>(i) / static_cast<float>(count), loop));
    }
    return points;
}

std::vector<CurveSample> SampleWithNormals(const BezierCurve& curve, Math::AxisSpace space) {
    std::vector<Vector3> points = SamplePoints(curve, curve.Loop());
    points.insert(points.begin(), curve.Curve().GetPoint(0, false));
    std::vector<CurveSample> samples;
    for (size_t i = 0; i < points.size(); ++i) {
        // The tangent runs from the sample before to the one after; the two ends use the single
        // neighbour they have.
        const Vector3 tangent = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
        samples.push_back({points[i], Math::GetCounterClockwiseNormal(tangent, space)});
    }
    if (curve.Loop()) {
        // Both ends then share one normal, so that the strip closes without a step.
        samples.back() = samples.front();
    }
    return samples;
}

std::vector<Vector3> CreateVerticesFromBezier(const BezierCurve& curve) {
    return SamplePoints(curve, true);
}

std::vector<Vector2> CreateTrianglesFromPolygonVertices(const std::vector<Vector3>& vertices, Math::AxisSpace space,
                                                        std::vector<uint32_t>& triangles) {
    triangles = ClipEars(vertices, space);
    return {vertices.begin(), vertices.end()};
}

Ref<SceneObject> CreateMeshFromBezier(const BezierCurve& curve, Transform* transform, Math::AxisSpace space,
                                      bool debugMode) {
    std::vector<Vector3> vertices = CreateVerticesFromBezier(curve);
    return vertices.empty() ? nullptr : CreateMeshFromPolygon(std::move(vertices), transform, space, debugMode);
}

Ref<SceneObject> CreateMeshFromPolygon(std::vector<Vector3> vertices, Transform* transform, Math::AxisSpace space,
                                       bool debugMode) {
    const MeshObject object = InitTransformForMesh(transform);
    if (!debugMode) {
        Mesh& mesh = object.mr->GetMesh();
        mesh.name = transform->Name();
        // Reads the vertices, so it must come before they are moved into the mesh.
        mesh.uv[0] = CreateTrianglesFromPolygonVertices(vertices, space, mesh.indices);
        mesh.positions = std::move(vertices);
    }
    return object.parent;
}

Ref<SceneObject> CreateMeshStripFromBezier(const BezierCurve& curve, Transform* transform, Math::AxisSpace space,
                                           float stripWidth, float uvScale, bool debugMode) {
    std::vector<Vector3> vertices;
    for (const auto& [point, normal] : SampleWithNormals(curve, space)) {
        vertices.push_back(point + normal * stripWidth);
        vertices.push_back(point - normal * stripWidth);
    }
    return CreateMeshStrip(std::move(vertices), transform, uvScale, debugMode);
}

Ref<SceneObject> CreateMeshStrip(std::vector<Vector3> vertices, Transform* transform, float uvScale, bool debugMode) {
    const MeshObject object = InitTransformForMesh(transform);
    if (debugMode) {
        return object.parent;
    }
    Mesh& mesh = object.mr->GetMesh();
    mesh.name = transform->Name();
    for (uint32_t i = 0; i < vertices.size(); ++i) {
        const bool even = i % 2 == 0;
        mesh.uv[0].emplace_back(static_cast<float>(i) * uvScale, even ? 1 : 0);
        // Vertices 0 to 3 give (0, 2, 1) and (1, 2, 3): the swap at even i keeps both triangles
        // turning the same way.
        if (i + 2 < vertices.size()) {
            mesh.indices.insert(mesh.indices.end(), {i, even ? i + 2 : i + 1, even ? i + 1 : i + 2});
        }
    }
    mesh.positions = std::move(vertices);
    return object.parent;
}

MeshObject InitTransformForMesh(Transform* transform) {
    const Ref<SceneObject> object = SceneObject::Create("Polygon", transform);
    return {object, ComponentHelper::EnsureComponent<MeshRenderer>(object)};
}

} // namespace MeshTool
