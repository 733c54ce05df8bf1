/*
 * Keeps colour stops sorted by time from construction on, which the binary search in Evaluate
 * relies on.
 */
#include "engine/base/Gradient.h"

#include "engine/base/Math.h"

#include <algorithm>

Gradient::Gradient(std::vector<GradientStop> stops) : m_stops(std::move(stops)) {
    std::ranges::stable_sort(m_stops, {}, &GradientStop::time);
}

Color Gradient::Evaluate(float time) const {
    if (m_stops.empty()) {
        return Color::White;
    }
    // Finds the first stop strictly later, so stops sharing a time make a sharp step and the blend
    // never spans zero time.
    const auto next = std::ranges::upper_bound(m_stops, time, {}, &GradientStop::time);
    if (next == m_stops.begin()) {
        return next->color;
    }
    const GradientStop& previous = *(next - 1);
    if (next == m_stops.end()) {
        return previous.color;
    }
    return Color::Lerp(previous.color, next->color, Math::InverseLerp(previous.time, next->time, time));
}
