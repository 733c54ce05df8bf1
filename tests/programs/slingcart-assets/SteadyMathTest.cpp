/*
 * Compares the steady functions with the C library's at evenly spaced points of a range for each
 * case. The two-argument Pow is swept with either its base or its exponent held fixed. A few exact
 * values follow, for which no tolerance is allowed.
 */
#include "programs/slingcart-assets/sounds/SteadyMath.h"

#include <cmath>
#include <functional>

#include <gtest/gtest.h>

// Within a float's last bit or so of the C library's, over the ranges that the sounds use and beyond.
TEST(SteadyMath, AgreesWithTheCLibraryToTheLastBit) {
    struct Case {
        const char* name;
        std::function<float(float)> steady;
        std::function<float(float)> library;
        float low, high;
    };
    // The tangent stops at 1.4, short of pi / 2 (about 1.571), where it grows without bound.
    const Case cases[] = {
        {"sin", SteadyMath::Sin, [](float x) { return std::sin(x); }, -40, 400},
        {"cos", SteadyMath::Cos, [](float x) { return std::cos(x); }, -40, 400},
        {"tan", SteadyMath::Tan, [](float x) { return std::tan(x); }, 0, 1.4f},
        {"exp", SteadyMath::Exp, [](float x) { return std::exp(x); }, -80, 80},
        {"pow", [](float x) { return SteadyMath::Pow(x, -1.1f); }, [](float x) { return std::pow(x, -1.1f); }, 1, 32},
        {"pow", [](float x) { return SteadyMath::Pow(10, x); }, [](float x) { return std::pow(10.0f, x); }, -30, 3},
        {"pow", [](float x) { return SteadyMath::Pow(x, 1.5f); }, [](float x) { return std::pow(x, 1.5f); }, 0, 1},
        {"pow", [](float x) { return SteadyMath::Pow(1.5f, x); }, [](float x) { return std::pow(1.5f, x); }, -1, 1},
    };
    constexpr int Steps = 20000;
    for (const Case& test : cases) {
        for (int step = 0; step <= Steps; ++step) {
            // The cast keeps the division from being done in integers, which would give 0 for
            // every step but the last.
            const float x = std::lerp(test.low, test.high, static_cast<float>(step) / Steps);
            const float steady = test.steady(x);
            const float library = test.library(x);
            // The tolerance follows the size of the result: two steps between neighbouring floats,
            // about 2.4e-7 at 1. The small constant takes over where the result is zero or nearly
            // so.
            ASSERT_NEAR(steady, library, 2 * std::abs(std::nextafter(library, INFINITY) - library) + 1e-37f)
                << test.name << "(" << x << ")";
        }
    }
    EXPECT_EQ(SteadyMath::Pow(0, 1.5f), 0);
    EXPECT_EQ(SteadyMath::Pow(7, 0), 1);
    EXPECT_EQ(SteadyMath::Exp(0), 1);
    EXPECT_EQ(SteadyMath::Sin(0), 0);
}
