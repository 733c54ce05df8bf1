/*
 * Edits and evaluates a path of cubic Bezier segments. GetPoint maps a time along the whole path
 * to one segment and a time within it, and GetPointBetweenNodes computes the point from the two
 * nodes and the tangents that face each other. The tangent setters keep mirrored tangents
 * opposite, and the other edits go through them or move whole nodes.
 */
#include "core/util/geometry/Bezier.h"

#include "core/util/collections/ListExt.h"
#include "engine/reflect/Describe.h"

// These keys, misspelling included, are in level files.
DESCRIBE(BezierNode) {
    type.Field("position", &BezierNode::m_position);
    type.Field("tangent0", &BezierNode::m_tangent0).Field("tangent1", &BezierNode::m_tangent1);
    type.Field("tangetType0", &BezierNode::m_tangentType0).Field("tangetType1", &BezierNode::m_tangentType1);
}

DESCRIBE(Bezier) {
    type.Field("nodes", &Bezier::m_nodes);
}

void BezierNode::Set(Vector3 position, Vector3 tangent0, Vector3 tangent1) {
    m_position = position;
    m_tangent0 = tangent0;
    m_tangent1 = tangent1;
}

void BezierNode::SetForwardTangent(Vector3 tangent) {
    m_tangent0 = tangent;
    if (m_tangentType0 == TangentType::Mirrored) {
        // Written directly, as calling the other setter could bounce between the two without end.
        m_tangent1 = -tangent;
    }
}

void BezierNode::SetBackwardTangent(Vector3 tangent) {
    m_tangent1 = tangent;
    if (m_tangentType1 == TangentType::Mirrored) {
        m_tangent0 = -tangent;
    }
}

// Changes no tangent; mirroring takes effect at the next tangent setter. Other indices are
// ignored.
void BezierNode::SetTangentType(int index, TangentType type) {
    if (index == 0) {
        m_tangentType0 = type;
    } else if (index == 1) {
        m_tangentType1 = type;
    }
}

BezierNode& Bezier::AddNode(Vector3 position, Vector3 forward, Vector3 backward) {
    return m_nodes.emplace_back(position, forward, backward);
}

void Bezier::RemoveNode(int index) {
    m_nodes = ArrayExt::RemoveAt(m_nodes, index);
}

void Bezier::SwapNodes(int node1, int node2) {
    std::swap(m_nodes.at(node1), m_nodes.at(node2));
}

void Bezier::SetNodeIndex(int from, int to) {
    if (!Item(from) || !Item(to)) {
        return;
    }
    // Carries the node along by swapping neighbours. With A B C D, moving 1 to 3 gives A C D B;
    // moving 2 to 0 swaps past the end and gives C B D A.
    for (int index = from; index != to; index = (index + 1) % Count()) {
        SwapNodes(index, (index + 1) % Count());
    }
}

void Bezier::ConfineToAxisSpace(Math::AxisSpace space) {
    using enum Math::AxisSpace;
    // Each factor is 1 for an axis that stays and 0 for the one left out: XY gives (1, 1, 0).
    const Vector3 keep(space != YZ, space != XZ, space != XY);
    for (BezierNode& node : m_nodes) {
        node.SetPosition(node.Position() * keep);
        // The order matters for mirrored tangents: when both types are Mirrored, the forward
        // tangent read next is already the opposite of this one, so the backward tangent decides.
        node.SetBackwardTangent(node.BackwardTangent() * keep);
        node.SetForwardTangent(node.ForwardTangent() * keep);
    }
}

Vector3 Bezier::GetPoint(float curveTime, bool loop, Vector3 root) const {
    if (Count() < 2) {
        return Vector3(0);
    }
    const int segments = loop ? Count() : Count() - 1;
    curveTime = Math::Clamp01(curveTime);
    // The end needs its own case: the fmod below would give 0 there and jump back to the start of
    // the last segment. In a loop, segments % Count() is node 0.
    if (Math::Approximately(curveTime, 1)) {
        return GetPointBetweenNodes(segments - 1, segments % Count(), 1, root);
    }
    // With five nodes and no loop there are 4 segments, so time 0.625 scales to 2.5: halfway from
    // node 2 to node 3.
    const float scaled = curveTime / (1.f / static_cast<float>(segments));
    const int segment = Math::Clamp(Math::FloorToInt(scaled), 0, segments - 1);
    return GetPointBetweenNodes(segment, (segment + 1) % Count(), std::fmod(scaled, 1.f), root);
}

Vector3 Bezier::GetPointBetweenNodes(int node1, int node2, float t, Vector3 root) const {
    const BezierNode& from = m_nodes.at(node1);
    const BezierNode& to = m_nodes.at(node2);
    t = Math::Clamp01(t);
    const float u = 1 - t;
    // The two inner control points are the nodes plus their tangents. The four weights add up to
    // 1, so root shifts the curve without bending it.
    return u * u * u * from.Position() + 3 * u * u * t * (from.Position() + from.ForwardTangent()) +
           3 * u * t * t * (to.Position() + to.BackwardTangent()) + t * t * t * to.Position() + root;
}

Rect Bezier::GetBounds(Vector3 center) const {
    Vector3 min = center;
    Vector3 max = center;
    for (const BezierNode& node : m_nodes) {
        // A cubic segment stays within the hull of its control points, so the box holds the whole
        // curve but may be larger than it.
        for (const Vector3 offset : {Vector3(0), node.ForwardTangent(), node.BackwardTangent()}) {
            Math::SetVector3MinMax(min, max, node.Position() + offset);
        }
    }
    return Rect::FromMinMax(Vector2(min), Vector2(max));
}
