/*
 * Describes a curve's stored fields and gives an empty curve a default shape.
 */
#include "core/util/geometry/BezierCurve.h"

#include "engine/reflect/Describe.h"

DESCRIBE(BezierCurve) {
    FIELDS(m_bezierPrecision, m_loop, m_bezierCurve);
    OPTIONAL_FIELDS(m_buildEditorMesh);
}

void BezierCurve::Init() {
    // Keeps a curve that already has nodes.
    if (m_bezierCurve.Count() > 0) {
        return;
    }
    for (const Vector2 corner : {Vector2(1, 1), Vector2(1, -1), Vector2(-1, -1), Vector2(-1, 1)}) {
        // Corner (1, 1) gets the forward tangent (0.5, -0.5), towards the next corner, (1, -1),
        // and bulging outwards.
        BezierNode& node = m_bezierCurve.AddNode({corner, 0}, {corner.y / 2, -corner.x / 2, 0});
        node.SetTangentType(0, BezierNode::TangentType::Mirrored);
        node.SetTangentType(1, BezierNode::TangentType::Mirrored);
    }
    m_loop = true;
}
