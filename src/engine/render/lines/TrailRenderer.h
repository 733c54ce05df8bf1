#pragma once

#include "engine/render/lines/RibbonRenderer.h"

#include <deque>

// Paints the way that its object has come in the last moments. The band starts at the object.
class TrailRenderer : public RibbonRenderer {
    DESCRIBED(TrailRenderer, RibbonRenderer)

public:
    // How many seconds a point lasts.
    float Duration() const { return m_duration; }
    void SetDuration(float seconds) { m_duration = seconds; }
    // While it does not emit, what is there fades where it lies.
    bool IsEmitting() const { return m_emitting; }
    void SetEmitting(bool emitting) { m_emitting = emitting; }
    int PointCount() const { return static_cast<int>(m_marks.size()); }
    void Clear() { m_marks.clear(); }

protected:
    void OnLateFrame() override;
    void OnDisable() override { Clear(); }

private:
    struct Mark {
        Vector2 position;
        double time;
    };

    std::vector<Vector2> WorldPoints() const override;

    float m_duration = 0.5f;
    float m_minDistance = 0.1f;
    bool m_emitting = true;
    // Newest first.
    std::deque<Mark> m_marks;
};
