#pragma once

#include "engine/base/Color.h"

#include <initializer_list>
#include <vector>

struct GradientStop {
    float time = 0;
    Color color;

    bool operator==(const GradientStop&) const = default;
};

// A colour over time, usually 0..1, blended between stops and held beyond them. Without stops it is white.
class Gradient {
public:
    Gradient() = default;
    Gradient(std::initializer_list<GradientStop> stops) : Gradient(std::vector<GradientStop>(stops)) {}
    explicit Gradient(std::vector<GradientStop> stops);

    static Gradient Between(Color start, Color end) { return {{0, start}, {1, end}}; }

    Color Evaluate(float time) const;
    const std::vector<GradientStop>& Stops() const { return m_stops; }
    bool IsEmpty() const { return m_stops.empty(); }

    bool operator==(const Gradient&) const = default;

private:
    std::vector<GradientStop> m_stops;
};
