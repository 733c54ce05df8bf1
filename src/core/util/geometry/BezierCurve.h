#pragma once

#include "core/util/geometry/Bezier.h"
#include "engine/scene/Component.h"

// Gives a scene object a Bezier path, in its local space.
class BezierCurve : public Component {
    DESCRIBED(BezierCurve, Component)

public:
    // Samples per node; read as 1 to 15, whatever was set.
    int BezierPrecision() const { return Math::Clamp(m_bezierPrecision, 1, 15); }
    void SetBezierPrecision(int precision) { m_bezierPrecision = precision; }
    bool Loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    Bezier& Curve() { return m_bezierCurve; }
    const Bezier& Curve() const { return m_bezierCurve; }
    void SetCurve(Bezier curve) { m_bezierCurve = std::move(curve); }

    // The component's own transform.
    Transform* CachedTf() const { return GetTransform(); }

    // Replaces an empty path by a smooth clockwise loop around the origin.
    void Init();

private:
    // An editing aid: play does not read it.
    bool m_buildEditorMesh = true;
    int m_bezierPrecision = 10;
    bool m_loop = false;
    Bezier m_bezierCurve;
};
