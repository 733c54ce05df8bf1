/*
 * Turns one 64-bit state into random numbers, points and ids. The other methods shape what
 * NextBits returns, so adding, dropping or reordering a draw changes what follows for the same
 * seed. Seed replaces the shared source whole.
 */
#include "engine/base/Random.h"

#include "engine/base/Math.h"

#include <fmt/core.h>

// SplitMix64.
uint64_t RandomSource::NextBits() {
    m_state += 0x9E3779B97F4A7C15;
    uint64_t bits = m_state;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float RandomSource::Value() {
    // The top 24 bits fit a float exactly, and dividing by their largest value lets 1 come out.
    return static_cast<float>(NextBits() >> 40) / 0xFFFFFF;
}

double RandomSource::NextDouble() {
    return static_cast<double>(NextBits() >> 11) * 0x1p-53;
}

int RandomSource::Range(int min, int max) {
    const int64_t span = static_cast<int64_t>(max) - min;
    // Avoids a remainder by zero, and draws nothing.
    if (span == 0) {
        return min;
    }
    // A negative span counts down: Range(5, 2) gives 5, 4 or 3.
    return static_cast<int>(min + static_cast<int64_t>(NextBits() % std::abs(span)) * (span < 0 ? -1 : 1));
}

float RandomSource::Range(float min, float max) {
    return Math::Lerp(min, max, Value());
}

Vector2 RandomSource::InsideUnitCircle() {
    // Area grows with the square of the radius, so without the root points would crowd the centre.
    const float radius = std::sqrt(Value());
    return OnUnitCircle() * radius;
}

Vector2 RandomSource::OnUnitCircle() {
    return Math::Direction(Range(0.f, 360.f));
}

// Uniform in the ball: a direction uniform on the sphere, at a radius whose cube is uniform.
Vector3 RandomSource::InsideUnitSphere() {
    const float z = Range(-1.f, 1.f);
    const Vector2 around = OnUnitCircle() * std::sqrt(1 - z * z);
    return Vector3(around.x, around.y, z) * std::cbrt(Value());
}

std::string RandomSource::Guid() {
    const uint64_t high = NextBits();
    const uint64_t low = NextBits();
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
                       0x8000 | low >> 50, low & 0xFFFF'FFFF'FFFF);
}

RandomSource& Random::Shared() {
    static RandomSource source;
    return source;
}

void Random::Seed(uint64_t seed) {
    Shared() = RandomSource(seed);
}
