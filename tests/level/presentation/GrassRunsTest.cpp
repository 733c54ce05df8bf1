#include "level/presentation/scenery/grass/GrassRuns.h"

#include <gtest/gtest.h>

TEST(GrassRunsTest, GrassKeepsToGentleTops) {
    // A meadow, a cliff of 6 and a plateau; then the sides and the underside.
    GrassRuns::Points outline;
    for (float x = 0; x <= 20; ++x) {
        outline.push_back({x, x > 10 ? 6.f : 0.f});
    }
    outline.insert(outline.end(), {{20, -5}, {10, -5}, {0, -5}});

    const auto runs = GrassRuns::Find(outline, {.leastUp = 0.85f, .sharpestTurn = 30, .shortest = 3, .inset = 0});
    ASSERT_EQ(runs.size(), 2u);
    for (const GrassRuns::ControlPointList& run : runs) {
        EXPECT_GE(run.StartPoint().y, 0);
        EXPECT_EQ(run.StartPoint().y, run.EndPoint().y);
    }
}

// Its points are thinned from the last one kept: thinned each from its neighbour, a top drawn in points a quarter apart
// would keep only its first point, and no grass.
TEST(GrassRunsTest, AFinelyDrawnTopKeepsItsGrass) {
    GrassRuns::Points outline;
    for (int step = 0; step <= 40; ++step) {
        outline.push_back({static_cast<float>(step) * 0.25f, 0});
    }
    outline.insert(outline.end(), {{10, -5}, {0, -5}});

    const auto runs = GrassRuns::Find(outline, {.leastUp = 0.9f, .sharpestTurn = 30, .shortest = 6, .inset = 0});
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].ControlPoints.size(), 21u);
    EXPECT_FLOAT_EQ(runs[0].CalculateDistance(), 10);
}
