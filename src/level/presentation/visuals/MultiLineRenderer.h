#pragma once

#include <bitset>
#include <memory>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/base/Vector.h"
#include "engine/scene/Behaviour.h"

class Mesh;

// Draws polylines of fixed width, with mitred joints, as the one mesh of the MeshRenderer beside it. Its object is
// inactive while it has no lines.
class MultiLineRenderer : public Behaviour {
    DESCRIBED(MultiLineRenderer, Behaviour)

public:
    // A ribbon through up to 64 points, which it calls segments. It only works out what has changed.
    class Line {
    public:
        static constexpr int MaxPoints = 64;

        Line(int segmentCount, float width);

        void SetWidth(float width) { m_halfWidth = width / 2; }
        int SegmentCount() const { return m_segmentCount; }
        void SetSegmentCount(int count);
        bool Enabled() const { return m_enabled; }
        void SetEnabled(bool enabled);
        // Zero outside the line. Setting one past the end makes the line longer.
        Vector2 GetPosition(int index) const;
        void SetPosition(int index, Vector2 position);
        // The texture's coordinate along the line at that point.
        void SetUVOffset(int index, float u);
        void CopyFrom(const Line& other);

        int VertexCount() const { return 6 * std::max(0, m_segmentCount - 2) + 4; }
        int Triangles() const { return VertexCount() - 2; }
        int IndexCount() const { return 3 * Triangles(); }
        bool HasChanged() const { return m_hasChanged; }
        // Brings it up to date, and adds it to the mesh if it is enabled.
        void AppendTo(Mesh& mesh);

    private:
        using PointMask = std::bitset<MaxPoints>;

        void MarkAround(PointMask& mask, int index);
        void RecalculateSegment(int index);
        void RecalculateJoint(int index);
        void RecalculateUV(int index);
        void CorrectUVOffset(int from, int to, int target, int vertex);

        std::vector<Vector2> m_segments;
        std::vector<float> m_uvTargets;
        std::vector<Vector2> m_vertices;
        std::vector<Vector2> m_uvs;
        float m_halfWidth;
        int m_segmentCount = 0;
        bool m_enabled = true;
        bool m_hasChanged = true;
        PointMask m_segmentUpdateMask;
        PointMask m_uvUpdateMask;
    };

    const std::vector<std::shared_ptr<Line>>& Lines() const { return m_lines; }
    void SetLines(std::vector<std::shared_ptr<Line>> lines);

private:
    void OnAwake() override;
    void OnLateFrame() override;
    void Refresh();

    std::vector<std::shared_ptr<Line>> m_lines;
};
