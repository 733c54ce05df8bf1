#include "engine/render/spline/SplineShape.h"

#include "engine/render/spline/PolygonFill.h"

#include "engine/base/Math.h"
#include "engine/physics/Colliders.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Transform.h"

#include <functional>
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

// A long ground of teeth of many depths, whose corners each lie close beside points of other teeth, and a thin spiral,
// whose corners are each blocked by the turn within until that is cut: a cut that missed a point within, or that took
// a corner as blocked by a point gone, would cover more than the outline.
TEST(PolygonFillTest, FillsLongConcaveOutlinesExactly) {
    std::vector<Vector2> ground = {{0, -10}};
    for (int tooth = 0; tooth < 1500; ++tooth) {
        const float depth = 1 + tooth % 7;
        ground.insert(
            ground.end(),
            {{tooth * 2.f, depth}, {tooth * 2.f + 1, depth}, {tooth * 2.f + 1, 0.5f}, {tooth * 2.f + 2, 0.5f}});
    }
    ground.push_back({3000, -10});
    std::vector<Vector2> spiral;
    for (const float side : {1.f, -1.f}) {
        for (int step = 0; step <= 600; ++step) {
            const float angle = (side > 0 ? step : 600 - step) * 0.05f;
            const float radius = 1 + angle * 0.5f + side * 0.4f;
            spiral.push_back({radius * std::cos(angle), radius * std::sin(angle)});
        }
    }
    for (std::vector<Vector2> outline : {ground, spiral}) {
        double area = 0;
        for (size_t i = 0; i < outline.size(); ++i) {
            area += Math::Cross(outline[i], outline[(i + 1) % outline.size()]) / 2.0;
        }
        for (const bool reversed : {false, true}) {
            if (reversed) std::ranges::reverse(outline);
            const std::vector<uint32_t> triangles = PolygonFill::Triangulate(outline);
            double covered = 0;
            for (size_t i = 0; i < triangles.size(); i += 3) {
                const Vector2 a = outline[triangles[i]], b = outline[triangles[i + 1]], c = outline[triangles[i + 2]];
                covered += std::abs(Math::Cross(b - a, c - a)) / 2.0;
            }
            EXPECT_EQ(triangles.size(), (outline.size() - 2) * 3);
            EXPECT_NEAR(covered, std::abs(area), 0.01) << outline.size() << reversed;
        }
    }
}

// A fuzzed ground that runs back and forth over a few points, all in line: no corner turns outward, and each is cut in
// its turn all the same.
TEST(PolygonFillTest, FillsAnOutlineThatRunsBackAndForthOverItself) {
    std::vector<Vector2> outline;
    for (int point = 0; point < 3000; ++point) {
        outline.push_back({static_cast<float>(std::abs(point % 8 - 4)), static_cast<float>(std::abs(point % 8 - 4))});
    }
    const std::vector<uint32_t> triangles = PolygonFill::Triangulate(outline);
    ASSERT_EQ(triangles.size(), (outline.size() - 2) * 3);
    std::vector<int> uses(outline.size());
    for (const uint32_t index : triangles) {
        ++uses.at(index);
    }
    EXPECT_EQ(std::ranges::count(uses, 0), 0);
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

TEST_F(SplineShapeTest, ABorderAlongStraightGroundIsDrawnWithFewVerticesAndACurvedOneKeepsItsShape) {
    AddSprite("turf", Color::Green);
    // Grass laid along the ground: a point every half unit, each of them rounded.
    const auto spawn = [&](float bulge) {
        const Ref<SplineShape> shape =
            Spawn(R"({"SplineShape": {"borders": ["turf"], "upright": true}})")->GetComponent<SplineShape>();
        ShapeSpline& spline = shape->EditSpline();
        spline.isOpen = true;
        spline.points.clear();
        for (int i = 0; i <= 24; ++i) {
            const float x = -6 + i * 0.5f;
            spline.points.push_back({.position = {x, bulge * std::cos(x / 4), 0}, .mode = TangentMode::Continuous});
        }
        return shape;
    };
    const Ref<SplineShape> straight = spawn(0);
    DrawList list(m_camera->View(), m_camera->View().height / Screen::Height());
    straight->DrawInto(list);
    // Twelve repeats of the turf and the ends, where a sample every eighth of a unit would have given over 3,000.
    EXPECT_LT(list.Vertices().size(), 200u);
    DestroyNow(straight->GetSceneObject());

    spawn(2);
    const Bitmap picture = Graphics::CaptureScreen();
    for (float x = -5.75f; x < 6; x += 0.5f) {
        const float ground = 2 * std::cos(x / 4);
        EXPECT_EQ(ColorAt(picture, {x, ground + 0.4f}), "00FF00") << x;
        EXPECT_EQ(ColorAt(picture, {x, ground - 0.4f}), "00FF00") << x;
        EXPECT_EQ(ColorAt(picture, {x, ground + 0.6f}), "FFFFFF") << x;
        EXPECT_EQ(ColorAt(picture, {x, ground - 0.6f}), "FFFFFF") << x;
    }
}

TEST_F(SplineShapeTest, AShapeDrawnAgainIsDrawnAsAFreshOneWouldBe) {
    const Ref<Texture> soil = AddSprite("turf", Color::Green)->GetTexture();
    const auto spawn = [&] {
        return Spawn(R"({"SplineShape": {"curve": [[-7, -3], [-4, -1], [-1, -3], [-4, -6]], "borders": ["turf"]}})")
            ->GetComponent<SplineShape>();
    };
    const auto drawn = [&](SplineShape& shape, Color tint) {
        DrawList list(m_camera->View(), m_camera->View().height / Screen::Height());
        list.SetTint(tint);
        shape.DrawInto(list);
        std::vector<float> numbers;
        for (const Vertex& v : list.Vertices())
            numbers.insert(numbers.end(), {v.position.x, v.position.y, v.uv.x, v.uv.y, v.color.r, v.color.g, v.color.b,
                                           v.color.a, v.uv1.x, v.uv1.y});
        for (const uint32_t index : list.Indices())
            numbers.push_back(static_cast<float>(index));
        for (const DrawList::Batch& batch : list.Batches())
            numbers.insert(numbers.end(), {static_cast<float>(batch.vertexCount), static_cast<float>(batch.indexCount),
                                           batch.state.texture ? 1.f : 0.f});
        return numbers;
    };
    const std::pair<const char*, std::function<void(SplineShape&)>> changes[] = {
        {"none", [](SplineShape&) {}},
        {"colour", [](SplineShape& shape) { shape.SetColor(Color::Red); }},
        {"place",
         [](SplineShape& shape) {
             shape.GetTransform()->SetPosition({1, 2, 0});
         }},
        {"outline", [](SplineShape& shape) { shape.EditSpline().points.back().position.y = -7; }},
        {"fill", [&](SplineShape& shape) { shape.SetFillTexture(soil); }}};
    const Ref<SplineShape> kept = spawn();
    // Each change is added to those before it, and made after a drawing in white, which is drawn first again.
    for (size_t made = 0; made < std::size(changes); ++made) {
        EXPECT_FALSE(drawn(*kept, Color::White).empty());
        changes[made].second(*kept);
        const Ref<SplineShape> fresh = spawn();
        for (size_t i = 0; i <= made; ++i)
            changes[i].second(*fresh);
        for (const Color tint : {Color::White, Color(1, 1, 1, 0.5f)})
            EXPECT_EQ(drawn(*kept, tint), drawn(*fresh, tint)) << changes[made].first;
        DestroyNow(fresh->GetSceneObject());
    }
}
