#pragma once

#include "engine/base/Curve.h"
#include "engine/base/Random.h"

class Json;
class ValueReader;
struct JsonStyle;

// A number of an effect: constant, drawn at random from a range, or following a curve over the system's duration.
// It is authored as 2, as [1, 3] or as {"curve": ...}.
struct ParticleValue {
    enum class Mode { Constant, Range, Curve };

    ParticleValue(float constant = 0) : min(constant), max(constant) {}
    ParticleValue(float low, float high) : min(low), max(high) {}
    explicit ParticleValue(Curve overTime) : curve(std::move(overTime)) {}

    Mode GetMode() const;
    float Pick(RandomSource& random, float progress = 0) const;
    float Largest() const;
    ParticleValue Scaled(float factor) const;
    bool operator==(const ParticleValue&) const = default;

    // With a curve, these multiply it.
    float min = 1;
    float max = 1;
    Curve curve;
};

void ReadValue(ParticleValue& value, const ValueReader& reader);
Json WriteValue(const ParticleValue& value, const JsonStyle& style);
