#pragma once

#include "engine/render/lines/RibbonRenderer.h"

// Paints a band through a list of points, which lie in the world unless the line is local to its object.
class LineRenderer : public RibbonRenderer {
    DESCRIBED(LineRenderer, RibbonRenderer)

public:
    const std::vector<Vector2>& Points() const { return m_points; }
    void SetPoints(std::vector<Vector2> points) { m_points = std::move(points); }
    int PointCount() const { return static_cast<int>(m_points.size()); }
    void SetPointCount(int count);
    // These throw std::out_of_range.
    Vector2 Point(int index) const { return m_points.at(index); }
    void SetPoint(int index, Vector2 point) { m_points.at(index) = point; }

    bool IsLocal() const { return m_local; }
    void SetLocal(bool local) { m_local = local; }
    bool IsClosed() const override { return m_closed; }
    void SetClosed(bool closed) { m_closed = closed; }

private:
    std::vector<Vector2> WorldPoints() const override;

    std::vector<Vector2> m_points;
    bool m_local = false;
    bool m_closed = false;
};
