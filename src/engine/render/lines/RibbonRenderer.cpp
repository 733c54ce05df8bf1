/*
 * Turns the world points that a subclass supplies into a band with a width, colour and picture
 * coordinate at each point, and hands it to Ribbon::Draw. Draw measures the whole line first,
 * because width, colour and a stretched picture all follow the share of the length covered so far.
 * Bounds uses the same points but needs no length.
 */
#include "engine/render/lines/RibbonRenderer.h"

#include "engine/base/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Extent.h"
#include "engine/render/Sprite.h"
#include "engine/render/lines/Ribbon.h"

#include <algorithm>

namespace {

// Long straight pieces are cut up, so that a curve or a gradient shows between their ends too.
constexpr float PiecesForShading = 16;

float LengthOf(const std::vector<Vector2>& points) {
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i)
        length += Math::Distance(points[i - 1], points[i]);
    return length;
}

} // namespace

DESCRIBE(RibbonRenderer) {
    FIELDS(m_width, m_widthCurve, m_color, m_gradient);
    FIELD(m_sprite).Optional();
    FIELDS(m_tileLength);
}

Rect RibbonRenderer::Bounds() const {
    // Starting at 1 keeps the full width for a curve that has no keys or stays below 1.
    float widest = 1;
    for (const Keyframe& key : m_widthCurve.Keys())
        widest = std::max(widest, key.value);
    Extent extent;
    for (Vector2 point : WorldPoints())
        extent.Add(point, m_width * widest);
    return extent.ToRect();
}

void RibbonRenderer::Draw(DrawList& list) {
    std::vector<Vector2> points = WorldPoints();
    // Repeating the first point makes the closing side count towards the length.
    if (IsClosed() && !points.empty()) points.push_back(points.front());
    const auto areSame = [](Vector2 a, Vector2 b) { return Math::Approximately(a, b); };
    points.erase(std::unique(points.begin(), points.end(), areSame), points.end());
    const float length = LengthOf(points);
    // No points give a length of 0, so this also guards front() and the division by length. NaN
    // passes the first test and is caught by the second.
    if (length <= 0 || !std::isfinite(length)) return;

    const float unit = IsEmbedded() ? Math::Length(LocalToWorld().TransformVector(VectorUp)) : 1;
    const float width = m_width * unit;
    std::vector<RibbonPoint> band;
    const auto add = [&](Vector2 position, float distance) {
        const float t = distance / length;
        band.push_back({position, width * (m_widthCurve.IsEmpty() ? 1 : m_widthCurve.Evaluate(t)),
                        m_color * m_gradient.Evaluate(t), m_tileLength > 0 ? distance / (m_tileLength * unit) : t});
    };
    const bool isShaded = !m_widthCurve.IsEmpty() || !m_gradient.IsEmpty();
    float distance = 0;
    add(points.front(), 0);
    for (size_t i = 1; i < points.size(); ++i) {
        const float piece = Math::Distance(points[i - 1], points[i]);
        // A piece that makes up a quarter of the length gets 4 cuts; a band without curve or
        // gradient needs none between its corners.
        const int cuts = isShaded ? std::max(Math::CeilToInt(piece / length * PiecesForShading), 1) : 1;
        for (int cut = 1; cut <= cuts; ++cut) {
            const float t = static_cast<float>(cut) / cuts;
            add(Math::Lerp(points[i - 1], points[i], t), distance + piece * t);
        }
        distance += piece;
    }
    Ribbon::Draw(list, band, m_sprite, IsClosed());
}
