#pragma once

#include "core/util/geometry/MathUtils.h"
#include "engine/reflect/Described.h"
#include "engine/reflect/Enum.h"

#include <vector>

// A point of a Bezier path. Its tangents are offsets from it, towards the next node and towards the previous one.
class BezierNode {
    DESCRIBED(BezierNode)

public:
    enum class TangentType { None, Free, Mirrored };
    friend ENUM_NAMES(TangentType, None, Free, Mirrored)

        BezierNode() = default;
    BezierNode(Vector3 position, Vector3 tangent0, Vector3 tangent1) { Set(position, tangent0, tangent1); }

    // Mirrors nothing.
    void Set(Vector3 position, Vector3 tangent0, Vector3 tangent1);

    Vector3 Position() const { return m_position; }
    void SetPosition(Vector3 position) { m_position = position; }
    // Setting a tangent whose own type is Mirrored also sets the other to its opposite.
    Vector3 ForwardTangent() const { return m_tangent0; }
    void SetForwardTangent(Vector3 tangent);
    Vector3 BackwardTangent() const { return m_tangent1; }
    void SetBackwardTangent(Vector3 tangent);

    TangentType ForwardTangentType() const { return m_tangentType0; }
    TangentType BackwardTangentType() const { return m_tangentType1; }
    // Index 0 is the forward tangent and 1 the backward one.
    void SetTangentType(int index, TangentType type);

private:
    Vector3 m_position{};
    Vector3 m_tangent0{};
    Vector3 m_tangent1{};
    TangentType m_tangentType0 = TangentType::Free;
    TangentType m_tangentType1 = TangentType::Free;
};

// A path of cubic segments from node to node. As a loop it has one more, from the last node back to the first.
class Bezier {
    DESCRIBED(Bezier)

public:
    int Count() const { return static_cast<int>(m_nodes.size()); }
    // Null when there is no such node.
    BezierNode* Item(int index) { return index >= 0 && index < Count() ? &m_nodes[index] : nullptr; }

    BezierNode& AddNode(Vector3 position, Vector3 direction) { return AddNode(position, direction, -direction); }
    BezierNode& AddNode(Vector3 position, Vector3 forward, Vector3 backward);
    void RemoveNode(int index);
    void SwapNodes(int node1, int node2);
    // Moves a node forward, round the end if need be; the others keep their cyclic order.
    void SetNodeIndex(int from, int to);
    void ConfineToAxisSpace(Math::AxisSpace space);

    // Curve time runs from 0 to 1, and each segment takes an equal share. Zero for fewer than two nodes.
    Vector3 GetPoint(float curveTime, bool loop, Vector3 root = {}) const;
    Vector3 GetPointBetweenNodes(int node1, int node2, float t, Vector3 root = {}) const;
    // Around the center, the nodes and their tangents' ends.
    Rect GetBounds(Vector3 center) const;

private:
    std::vector<BezierNode> m_nodes;
};
