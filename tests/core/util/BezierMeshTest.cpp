#include "core/util/geometry/BezierMesh.h"

#include "core/util/geometry/BezierCurve.h"
#include "core/util/geometry/MeshTool.h"
#include "core/util/geometry/OutlineUtils.h"
#include "engine/physics/Colliders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

namespace {

using BezierMeshTest = EngineTest;

size_t TriangleCount(const std::vector<Vector3>& outline) {
    std::vector<uint32_t> indices;
    MeshTool::CreateTrianglesFromPolygonVertices(outline, Math::AxisSpace::XY, indices);
    return indices.size() / 3;
}

float CoveredArea(const Mesh& mesh) {
    float area = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](size_t n) { return Vector2(mesh.positions[mesh.indices[i + n]]); };
        area += std::abs(OutlineUtils::GetPolygonArea({corner(0), corner(1), corner(2)}));
    }
    return area;
}

} // namespace

TEST_F(BezierMeshTest, OnlyClockwiseOutlinesGiveTriangles) {
    EXPECT_EQ(TriangleCount({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}), 2u);
    EXPECT_EQ(TriangleCount({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}), 0u);
    EXPECT_EQ(TriangleCount({{0, 0, 0}, {1, 0, 0}}), 0u);
}

TEST_F(BezierMeshTest, ABallRestsInTheHollowOnTheDrawnSurface) {
    AssetLibrary::AddFile("Bowl.scene.json", R"({
        "/Bowl": {
            "BezierCurve": {"loop": true, "bezierCurve": {"nodes": [
                {"position": [-4, 3], "tangent0": [1, 0], "tangent1": [-1, 0]},
                {"position": [0, 0], "tangent0": [2, 0], "tangent1": [-2, 0]},
                {"position": [4, 3], "tangent0": [1, 0], "tangent1": [-1, 0]},
                {"position": [0, -3], "tangent0": [-6, 0], "tangent1": [6, 0]}]}},
            "BezierMesh": {"mainMaterial": "BezierFill", "secondMaterial": "BezierBorder", "borderWidth": 0.05,
                           "filledCollider": true}},
        "/Ball": {"pos": [-1.5, 4], "PhysicsBody": {"drag": 1}, "CircleCollider": {"radius": 0.5}}})");
    Scenes::LoadNow("Bowl");
    RunFrames(900);
    const Vector2 ball = Scenes::Find("Ball")->GetTransform()->Position2D();
    EXPECT_NEAR(ball.x, 0, 0.3);
    EXPECT_NEAR(ball.y, 0.5, 0.05);

    const auto bowl = Scenes::Find("Bowl");
    bowl->GetComponent<BezierMesh>()->CreateMesh();
    EXPECT_EQ(bowl->GetTransform()->ChildCount(), 2);
    const auto meshes = bowl->GetComponentsInChildren<MeshRenderer>();
    const float solidArea = -OutlineUtils::GetPolygonArea(bowl->GetComponentInChildren<PolygonCollider>()->Points());
    EXPECT_NEAR(CoveredArea(meshes.at(0)->GetMesh()), solidArea, 1e-2);
    const std::vector<Vector3>& border = meshes.at(1)->GetMesh().positions;
    ASSERT_EQ(border.size(), 82u);
    EXPECT_EQ(border[80], border[0]);
}
