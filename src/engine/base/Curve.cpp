#include "engine/base/Curve.h"

#include "engine/base/Math.h"

#include <algorithm>

namespace {

float Interpolate(const Keyframe& from, const Keyframe& to, float time) {
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) {
        return from.value;
    }
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    const float bend = span * t * rest * (from.outTangent * rest - to.inTangent * t);
    return Math::SmoothStep(from.value, to.value, t) + bend;
}

} // namespace

Curve::Curve(std::vector<Keyframe> keys, Wrap wrap) : m_keys(std::move(keys)), m_wrap(wrap) {
    std::ranges::stable_sort(m_keys, {}, &Keyframe::time);
}

Curve Curve::Constant(float value) {
    return {Keyframe{0, value}};
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    return Polyline({{startTime, startValue}, {endTime, endValue}});
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return {{startTime, startValue}, {endTime, endValue}};
}

Curve Curve::Polyline(std::vector<Keyframe> keys) {
    Curve curve(std::move(keys));
    for (size_t i = 1; i < curve.m_keys.size(); ++i) {
        Keyframe& from = curve.m_keys[i - 1];
        Keyframe& to = curve.m_keys[i];
        const float slope = to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
        from.outTangent = slope;
        to.inTangent = slope;
    }
    return curve;
}

float Curve::Evaluate(float time) const {
    if (m_keys.empty()) {
        return 0;
    }
    time = WrapTime(time);
    const auto next = std::ranges::upper_bound(m_keys, time, {}, &Keyframe::time);
    if (next == m_keys.begin()) {
        return next->value;
    }
    return next == m_keys.end() ? m_keys.back().value : Interpolate(*(next - 1), *next, time);
}

void Curve::AddKey(Keyframe key) {
    m_keys.insert(std::ranges::upper_bound(m_keys, key.time, {}, &Keyframe::time), key);
}

float Curve::WrapTime(float time) const {
    if (m_wrap == Wrap::Clamp) {
        return time;
    }
    const float start = m_keys.front().time;
    const float length = m_keys.back().time - start;
    return start + (m_wrap == Wrap::Loop ? Math::Repeat(time - start, length) : Math::PingPong(time - start, length));
}
