/*
 * Resolves an effect's number to a single value and converts it from and to JSON. A curve, when
 * present, multiplies what min and max give, so it decides the mode before they are compared.
 */
#include "engine/render/particles/ParticleValue.h"

#include "engine/reflect/Codec.h"

#include <algorithm>

ParticleValue::Mode ParticleValue::GetMode() const {
    if (!curve.IsEmpty()) return Mode::Curve;
    return min == max ? Mode::Constant : Mode::Range;
}

float ParticleValue::Pick(RandomSource& random, float progress) const {
    // A constant draws nothing, so it does not advance the random sequence.
    const float value = min == max ? min : random.Range(min, max);
    return curve.IsEmpty() ? value : value * curve.Evaluate(progress);
}

float ParticleValue::Largest() const {
    // A curve that stays below 0 peaks at 0 here. A range of 1 to 3 with a highest key of 2 gives
    // 6.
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

void ReadValue(ParticleValue& value, const ValueReader& reader) {
    const Json& json = reader.Value();
    if (json.IsNumber()) {
        value = json.AsFloat();
    } else if (json.IsArray() && json.Size() == 2) {
        value = {json[0].AsFloat(), json[1].AsFloat()};
    } else if (json.Has("curve")) {
        // This assignment replaces the whole value, the old curve included, so it must come before
        // the new curve is read.
        value = json["times"].FloatOr(1);
        reader.ReadPart(json["curve"], "curve", &value.curve, &ErasedCodec<Curve>::Read);
    } else {
        reader.Expected("a number, [least, most] or {\"curve\": ...}");
    }
}

Json WriteValue(const ParticleValue& value, const JsonStyle& style) {
    switch (value.GetMode()) {
        case ParticleValue::Mode::Constant: return value.min;
        case ParticleValue::Mode::Range: return Json::Array({value.min, value.max});
        case ParticleValue::Mode::Curve: break;
    }
    return Json::Object({{"curve", WriteValue(value.curve, style)}, {"times", value.max}});
}
