#pragma once

#include <bitset>
#include <memory>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/base/Vector.h"
#include "engine/scene/Behaviour.h"

class Mesh;

// Draws polylines of fixed width, with mitred joints, as the one mesh of the MeshRenderer beside it. Its object is
// inactive while it has no lines. Each line keeps its own buffers and works out only what has changed; at the end of a
// frame the changed lines are copied into the mesh, and all of them when one has changed its size or been switched.
class MultiLineRenderer : public Behaviour {
    DESCRIBED(MultiLineRenderer, Behaviour)

public:
    // A ribbon through up to 64 points, which it calls segments.
    class Line {
    public:
        static constexpr int MaxPoints = 64;
        // Joints sharper than these, in degrees, have no mitre.
        static constexpr float MIN_ANGLE = 15;
        static constexpr float MAX_ANGLE = 165;

        enum LineStatus { UVsChanged = 1, VerticesChanged = 2 };

        using ResizedHandler = Signal<>;
        // When its number of points or its being enabled changes.
        ResizedHandler LineResized;

        Line(int segmentCount, float width);

        void SetWidth(float width) { m_halfWidth = width / 2; }
        int SegmentCount() const { return m_segmentCount; }
        void SetSegmentCount(int count);
        bool Enabled() const { return m_enabled; }
        void SetEnabled(bool enabled);
        int Status() const { return m_status; }
        // Zero outside the line. Setting one past the end makes the line longer.
        Vector2 GetPosition(int index) const;
        void SetPosition(int index, Vector2 position);
        // The texture's coordinate along the line at that point.
        void SetUVOffset(int index, float u);
        float UVOffset(int index) const { return index >= 0 && index < m_segmentCount ? m_uvTargets[index] : 0; }
        void CopyFrom(const Line& other);

        int VertexCount() const { return 6 * std::max(0, m_segmentCount - 2) + 4; }
        int UvCount() const { return VertexCount(); }
        int Triangles() const { return VertexCount() - 2; }
        int IndexCount() const { return 3 * Triangles(); }

        // Work out the points that were marked.
        void ApplySegmentChanges();
        void ApplyUVChanges();
        // Into the renderer's buffers at an offset; each gives the count copied, none for a disabled line.
        int CopyVertices(std::vector<Vector3>& target, int offset);
        int CopyUVs(std::vector<Vector2>& target, int offset);
        int CopyIndices(std::vector<uint32_t>& target, int offset) const;
        // Rebases the indices on the line's first vertex in the renderer's buffers.
        void OffsetIndices(int vertexBase);

    private:
        using PointMask = std::bitset<MaxPoints>;

        void CalculateIndices();
        void MarkAround(PointMask& mask, int index);
        void RecalculateSegment(int index);
        void RecalculateJoint(int index);
        void RecalcateUV(int index);
        void CorrectUVOffset(int from, int to, int target, int vertex);

        std::vector<Vector2> m_segments;
        std::vector<Vector3> m_vertices;
        std::vector<Vector2> m_uvs;
        std::vector<float> m_uvTargets;
        std::vector<uint32_t> m_indices;
        float m_halfWidth;
        bool m_enabled = true;
        int m_segmentCount = 0;
        PointMask m_segmentUpdateMask;
        PointMask m_uvUpdateMask;
        int m_indiceOffset = 0;
        int m_status = UVsChanged | VerticesChanged;
    };

    const std::vector<std::shared_ptr<Line>>& Lines() const { return m_lines; }
    void SetLines(std::vector<std::shared_ptr<Line>> lines);

private:
    void OnAwake() override;
    void OnLateFrame() override;
    Mesh& GetMesh();
    void OnLineResized() { m_fullRefresh = true; }

    void FullRefresh();
    void PartialRefresh();
    // The buffers only ever grow.
    void ResizeArrays();
    void ForceApplySegmentChanges();
    void ForceApplyUVChanges();
    void ApplyIndexChanges();
    void GiveMesh(bool vertices, bool uvs, bool indices);

    std::vector<std::shared_ptr<Line>> m_lines;
    std::vector<Vector3> m_vertices;
    std::vector<Vector2> m_uvs;
    std::vector<uint32_t> m_indices;
    bool m_fullRefresh = false;
};
