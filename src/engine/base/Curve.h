#pragma once

#include <initializer_list>
#include <vector>

// A point of a curve. Tangents are slopes; an infinite one holds the value until the next key.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    bool operator==(const Keyframe&) const = default;
};

// A value over time: cubic pieces through keys that are kept in time order. Without keys it is 0.
class Curve {
public:
    // What happens before the first key and after the last.
    enum class Wrap { Clamp, Loop, PingPong };

    Curve() = default;
    Curve(std::initializer_list<Keyframe> keys) : Curve(std::vector<Keyframe>(keys)) {}
    explicit Curve(std::vector<Keyframe> keys, Wrap wrap = Wrap::Clamp);

    static Curve Constant(float value);
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);
    // Straight lines between the keys, whatever their tangents.
    static Curve Polyline(std::vector<Keyframe> keys);

    float Evaluate(float time) const;
    void AddKey(Keyframe key);
    const std::vector<Keyframe>& Keys() const { return m_keys; }
    bool IsEmpty() const { return m_keys.empty(); }
    // The time of the last key.
    float Duration() const { return m_keys.empty() ? 0 : m_keys.back().time; }
    Wrap WrapMode() const { return m_wrap; }
    void SetWrapMode(Wrap wrap) { m_wrap = wrap; }

    bool operator==(const Curve&) const = default;

private:
    float WrapTime(float time) const;

    std::vector<Keyframe> m_keys;
    Wrap m_wrap = Wrap::Clamp;
};
