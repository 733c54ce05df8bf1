#include "engine/render/particles/ParticleValue.h"

#include <algorithm>

ParticleValue::Mode ParticleValue::GetMode() const {
    if (!curve.IsEmpty()) return Mode::Curve;
    return min == max ? Mode::Constant : Mode::Range;
}

float ParticleValue::Pick(RandomSource& random, float progress) const {
    const float value = min == max ? min : random.Range(min, max);
    return curve.IsEmpty() ? value : value * curve.Evaluate(progress);
}

float ParticleValue::Largest() const {
    float peak = curve.IsEmpty() ? 1 : 0;
    for (const Keyframe& key : curve.Keys())
        peak = std::max(peak, key.value);
    return std::max(min, max) * peak;
}

ParticleValue ParticleValue::Scaled(float factor) const {
    ParticleValue scaled = *this;
    scaled.min *= factor;
    scaled.max *= factor;
    return scaled;
}
