#include "engine/render/spline/SplineShape.h"

#include "engine/base/Math.h"
#include "engine/physics/Colliders.h"
#include "support/RenderTest.h"

using SplineShapeTest = RenderTest;

TEST_F(SplineShapeTest, FillsConcaveOutlinesExactlyInEitherWinding) {
    // A U of area 7, with a point in line with its neighbours.
    for (const std::string outline : {"[0,0],[1.5,0],[3,0],[3,3],[2,3],[2,1],[1,1],[1,3],[0,3]",
                                      "[0,3],[1,3],[1,1],[2,1],[2,3],[3,3],[3,0],[1.5,0],[0,0]"}) {
        const auto object = Spawn(R"({"pos": [500, 0], "SplineShape": {"outline": [)" + outline + "]}}");
        const Mesh& mesh = object->GetComponent<SplineShape>()->FillMesh();
        float area = 0;
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto corner = [&](size_t k) { return Vector2(mesh.positions[mesh.indices[i + k]]); };
            area += std::abs(Math::Cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
        }
        EXPECT_FLOAT_EQ(area, 7);
        EXPECT_EQ(mesh.indices.size(), 7u * 3);
    }
}

TEST_F(SplineShapeTest, FollowsItsSplineAndRefusesAPointOnItsNeighbour) {
    const auto shape = Spawn(R"({"PolygonCollider": {}, "SplineShape": {"curve": [[0,0],[4,0],[4,4]], "detail": 4}})")
                           ->GetComponent<SplineShape>();
    EXPECT_EQ(shape->Outline().size(), 12u);
    EXPECT_THROW(shape->EditSpline().InsertPoint(1, {4, 0.001f, 0}), std::invalid_argument);
    shape->EditSpline().InsertPoint(3, {-9, 4, 0});
    RunFrames(1);
    EXPECT_EQ(shape->GetComponent<PolygonCollider>()->Points().size(), 16u);
    EXPECT_FLOAT_EQ(shape->Bounds().x, -9);
}
