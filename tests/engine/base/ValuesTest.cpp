/*
 * Checks the small value types and helpers: rounding, damping, matrices, curves, colours, ordered
 * collections, random numbers and the log. Exact results are compared directly and computed floats
 * within a tolerance. The random tests use a fixed seed, so they give the same draws on each run.
 */
#include "engine/base/Curve.h"
#include "engine/base/Gradient.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Matrix.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/OrderedSet.h"
#include "engine/base/Random.h"

#include <gtest/gtest.h>

TEST(Math, RoundsHalvesToEvenAndSaturates) {
    // Halves go to the even neighbour, so 2.5 gives 2 and -3.5 gives -4.
    EXPECT_EQ(Math::RoundToInt(2.5), 2);
    EXPECT_EQ(Math::RoundToInt(-3.5), -4);
    EXPECT_EQ(Math::FloorToInt(1e30), INT32_MAX);
}

TEST(Math, SmoothDampArrivesWithoutOvershooting) {
    float position = 0;
    float velocity = 0;
    for (int step = 0; step < 120; ++step) {
        position = Math::SmoothDamp(position, 10, velocity, 0.2f, 1 / 60.f);
        // The bound is checked at every step, because an overshoot that swings back would not show
        // at the end.
        ASSERT_LE(position, 10);
    }
    EXPECT_NEAR(position, 10, 1e-3);
}

TEST(Matrix, ComposesAndComesApart) {
    const Matrix pose = Matrix::Compose({1, 2, 0}, {0, 0, 90}, {2, 1, 1});
    // Scale comes first, then rotation, then the move: (1, 0) becomes (2, 0), then (0, 2), then
    // (1, 4).
    EXPECT_TRUE(Math::Approximately(pose.TransformPoint(Vector2(1, 0)), Vector2(1, 4)));
    EXPECT_TRUE(Math::Approximately(pose.Inverse().TransformPoint(Vector2(1, 4)), Vector2(1, 0)));
    EXPECT_LT(Math::Distance(Matrix::Rotation({20, 200, 310}).EulerAngles(), Vector3(20, 200, 310)), 1e-3);
}

TEST(Curve, InterpolatesStepsAndWraps) {
    Curve line = Curve::Linear(1, 10, 3, 20);
    // A quarter of the way from 1 to 3 gives a quarter of the way from 10 to 20.
    EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 12.5f);
    EXPECT_EQ(line.Evaluate(0), 10);
    EXPECT_EQ(line.Evaluate(9), 20);
    line.SetWrapMode(Curve::Wrap::PingPong);
    // Half a unit past the end is reflected to 2.5, three quarters of the way along, which gives
    // 17.5.
    EXPECT_FLOAT_EQ(line.Evaluate(3.5f), 17.5f);
    // An infinite tangent makes a step, so the first value holds until the second key.
    EXPECT_EQ((Curve{{0, 1, 0, Math::Infinity}, {1, 2}}).Evaluate(0.9f), 1);
}

TEST(Color, ParsesAndBlends) {
    // Each short digit is doubled, and an absent alpha means opaque.
    EXPECT_EQ(Color::Parse("#f80")->ToHexRgba(), "FF8800FF");
    EXPECT_FALSE(Color::Parse("#12345"));
    EXPECT_EQ(Color::FromHsv(1.f / 3, 1, 1).ToHexRgb(), "00FF00");
    EXPECT_EQ(Gradient::Between(Color::Black, Color::White).Evaluate(0.5f), Color::Gray);
}

TEST(OrderedCollections, KeepInsertionOrder) {
    OrderedMap<std::string, int> map{{"z", 1}, {"a", 2}, {"m", 3}};
    map["z"] = 4;
    map.Remove("a");
    map.Add("a", 5);
    // Writing to a key that exists keeps its place, while removing and adding it again moves it to
    // the end.
    EXPECT_EQ(map.Values(), (std::vector{4, 3, 5}));
    EXPECT_THROW(map.Add("a", 6), std::invalid_argument);
    EXPECT_EQ((OrderedSet{3, 1, 3, 2}).Items(), (std::vector{3, 1, 2}));
}

TEST(Random, RepeatsForASeedAndCoversItsRange) {
    EXPECT_EQ(RandomSource(5).Guid(), RandomSource(5).Guid());
    RandomSource source(1);
    OrderedSet<int> seen;
    for (int draw = 0; draw < 200; ++draw) {
        seen.Add(source.Range(-2, 2));
    }
    // The upper bound is left out, so 2 must not appear, though an empty range still gives its
    // bound.
    EXPECT_TRUE(std::ranges::is_permutation(seen, std::vector{-2, -1, 0, 1}));
    EXPECT_EQ(source.Range(3, 3), 3);

    int inner = 0;
    for (int draw = 0; draw < 4000; ++draw) {
        const float length = Math::Length(source.InsideUnitSphere());
        ASSERT_LE(length, 1.0001f);
        inner += length < 0.5f;
    }
    // Half the radius cubed is an eighth. Drawing the length evenly would put half of the points
    // inside.
    EXPECT_NEAR(inner / 4000.0, 1 / 8.0, 0.02) << "a ball of half the radius holds an eighth of the volume";
}

TEST(Log, ListenersHearMessagesWhileTheyLive) {
    std::vector<std::string> heard;
    {
        const LogListener listener([&](const LogMessage& message) {
            heard.push_back(message.text);
            // Logging from inside the listener must not call it again, or it would recurse without
            // end; "echo" is therefore absent from what was heard.
            Log::Info("echo");
        });
        Log::Info("{0} birds", 3);
        // Without arguments the text is not treated as a format, so the braces stay.
        Log::Info("{raw}");
    }
    Log::Info("late");
    EXPECT_EQ(heard, (std::vector<std::string>{"3 birds", "{raw}"}));
}
