#pragma once

#include "engine/base/Vector.h"

#include <cstdint>
#include <string>

// A generator whose sequence depends only on its seed, on every platform. Not for secrets.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 0) : m_state(seed) {}

    uint64_t NextBits();
    // In [0, 1].
    float Value();
    // In [0, 1).
    double NextDouble();
    // In [min, max); min when they are equal.
    int Range(int min, int max);
    // In [min, max].
    float Range(float min, float max);
    Vector2 InsideUnitCircle();
    Vector2 OnUnitCircle();
    Vector3 InsideUnitSphere();
    // A version 4 UUID in lower case, with dashes.
    std::string Guid();

private:
    uint64_t m_state;
};

// The source that the whole game shares, on the main thread. Each run seeds it.
namespace Random {

RandomSource& Shared();
void Seed(uint64_t seed);

inline float Value() {
    return Shared().Value();
}
inline int Range(int min, int max) {
    return Shared().Range(min, max);
}
inline float Range(float min, float max) {
    return Shared().Range(min, max);
}
inline Vector2 InsideUnitCircle() {
    return Shared().InsideUnitCircle();
}
inline Vector2 OnUnitCircle() {
    return Shared().OnUnitCircle();
}
inline Vector3 InsideUnitSphere() {
    return Shared().InsideUnitSphere();
}
inline std::string Guid() {
    return Shared().Guid();
}

} // namespace Random
