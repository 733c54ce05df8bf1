#pragma once

#include "core/util/geometry/MathUtils.h"
#include "engine/base/Ref.h"

#include <vector>

class BezierCurve;
class MeshRenderer;
class SceneObject;
class Transform;

// Builds meshes from Bezier curves, in the curve's local space. Each mesh is a new child, "Polygon", of the transform
// given; in debug mode that is left empty.
namespace MeshTool {

struct MeshObject {
    Ref<SceneObject> parent;
    Ref<MeshRenderer> mr;
};

// A point of a curve, and the unit normal on its left.
struct CurveSample {
    Vector3 point;
    Vector3 normal;
};

// The curve's points after its start, as many for each node as its precision says.
std::vector<Vector3> SamplePoints(const BezierCurve& curve, bool loop);
// The same points and the start, with their normals.
std::vector<CurveSample> SampleWithNormals(const BezierCurve& curve, Math::AxisSpace space);
// The outline of the curve as a loop, whatever its flag.
std::vector<Vector3> CreateVerticesFromBezier(const BezierCurve& curve);

// Clips the ears of a clockwise outline into `triangles`; one that runs the other way gives none. Returns texture
// coordinates that repeat once per unit.
std::vector<Vector2> CreateTrianglesFromPolygonVertices(const std::vector<Vector3>& vertices, Math::AxisSpace space,
                                                        std::vector<uint32_t>& triangles);

// Empty for a curve without nodes.
Ref<SceneObject> CreateMeshFromBezier(const BezierCurve& curve, Transform* transform, Math::AxisSpace space,
                                      bool debugMode = false);
Ref<SceneObject> CreateMeshFromPolygon(std::vector<Vector3> vertices, Transform* transform, Math::AxisSpace space,
                                       bool debugMode = false);
// The strip reaches stripWidth to either side of the curve.
Ref<SceneObject> CreateMeshStripFromBezier(const BezierCurve& curve, Transform* transform, Math::AxisSpace space,
                                           float stripWidth, float uvScale, bool debugMode = false);
// The vertices come in pairs, one on each edge of the strip.
Ref<SceneObject> CreateMeshStrip(std::vector<Vector3> vertices, Transform* transform, float uvScale,
                                 bool debugMode = false);
MeshObject InitTransformForMesh(Transform* transform);

} // namespace MeshTool
