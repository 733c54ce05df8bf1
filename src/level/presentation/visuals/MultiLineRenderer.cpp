#include "level/presentation/visuals/MultiLineRenderer.h"

#include <algorithm>

#include "engine/base/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace {

// Joints that are sharper than this have no mitre.
constexpr float MIN_ANGLE = 15;
constexpr float MAX_ANGLE = 165;
constexpr int VerticesPerJoint = 6;

Vector2 LeftOf(Vector2 direction) {
    return Math::Normalized(Vector2(-direction.y, direction.x));
}

// Of the vertices at a point after the first. They come in pairs, the left one first.
int FirstVertexOf(int index) {
    return VerticesPerJoint * (index - 1) + 2;
}

} // namespace

MultiLineRenderer::Line::Line(int segmentCount, float width) : m_halfWidth(width / 2) {
    SetSegmentCount(std::max(segmentCount, 2));
}

void MultiLineRenderer::Line::SetSegmentCount(int count) {
    count = std::min(count, MaxPoints);
    if (count == m_segmentCount) return;
    m_segmentCount = count;
    m_hasChanged = true;
    // The last point and a joint do not have the same vertices.
    m_segmentUpdateMask.set();
    m_uvUpdateMask.set();
    if (count <= std::ssize(m_segments)) return;
    m_segments.resize(count, Vector2(0));
    m_uvTargets.resize(count);
    m_vertices.resize(VertexCount(), Vector2(0));
    m_uvs.resize(VertexCount(), Vector2(0));
}

void MultiLineRenderer::Line::SetEnabled(bool enabled) {
    m_hasChanged |= std::exchange(m_enabled, enabled) != enabled;
}

Vector2 MultiLineRenderer::Line::GetPosition(int index) const {
    return index >= 0 && index < m_segmentCount ? m_segments[index] : Vector2(0);
}

void MultiLineRenderer::Line::SetPosition(int index, Vector2 position) {
    if (index >= m_segmentCount) SetSegmentCount(index + 1);
    m_segments.at(index) = position;
    MarkAround(m_segmentUpdateMask, index);
}

void MultiLineRenderer::Line::SetUVOffset(int index, float u) {
    m_uvTargets.at(index) = u;
    MarkAround(m_uvUpdateMask, index);
}

void MultiLineRenderer::Line::MarkAround(PointMask& mask, int index) {
    for (int point = std::max(index - 1, 0); point <= std::min(index + 1, MaxPoints - 1); ++point) {
        mask.set(point);
    }
    m_hasChanged = true;
}

void MultiLineRenderer::Line::CopyFrom(const Line& other) {
    SetSegmentCount(other.m_segmentCount);
    std::copy_n(other.m_segments.begin(), std::max(m_segmentCount, 0), m_segments.begin());
    std::copy_n(other.m_uvs.begin(), VertexCount(), m_uvs.begin());
    m_segmentUpdateMask.set();
    m_uvUpdateMask.reset();
    m_hasChanged = true;
}

void MultiLineRenderer::Line::RecalculateSegment(int index) {
    const bool isFirst = index == 0;
    if (!isFirst && index < m_segmentCount - 1) {
        RecalculateJoint(index);
        return;
    }
    const Vector2 point = m_segments[index];
    const Vector2 side = LeftOf(isFirst ? m_segments[1] - point : point - m_segments[index - 1]) * m_halfWidth;
    const int vertex = isFirst ? 0 : FirstVertexOf(index);
    m_vertices[vertex] = point + side;
    m_vertices[vertex + 1] = point - side;
}

// The inner side meets at the mitre point and the outer side is bevelled; the joint is then centred on its point.
void MultiLineRenderer::Line::RecalculateJoint(int index) {
    const Vector2 point = m_segments[index];
    const Vector2 incoming = Math::Normalized(point - m_segments[index - 1]);
    const Vector2 outgoing = Math::Normalized(m_segments[index + 1] - point);
    const Vector2 sideIn = LeftOf(incoming) * m_halfWidth;
    const Vector2 sideOut = LeftOf(outgoing) * m_halfWidth;
    const Vector2 mitre = LeftOf(incoming + outgoing);
    const auto place = [&](Vector2 center, std::initializer_list<Vector2> offsets) {
        std::ranges::transform(offsets, m_vertices.begin() + FirstVertexOf(index),
                               [center](Vector2 offset) { return center + offset; });
    };

    const float angle = Math::Angle(mitre, incoming);
    if (angle < MIN_ANGLE || angle > MAX_ANGLE) {
        place(point, {sideIn, -sideIn, -sideOut, -sideOut, sideOut, -sideOut});
        return;
    }
    const Vector2 inner = mitre * (m_halfWidth / std::sin(angle * Math::DegToRad));
    const Vector2 outer = mitre * m_halfWidth;
    const Vector2 shift = (inner - outer) / 2.f;
    if (Math::Dot(outgoing, mitre) < 0) {
        place(point + shift, {sideIn, -inner, outer, -inner, sideOut, -inner});
    } else {
        place(point - shift, {inner, -sideIn, inner, -outer, inner, -sideOut});
    }
}

void MultiLineRenderer::Line::RecalculateUV(int index) {
    const auto setPair = [&](int vertex) {
        m_uvs[vertex] = {m_uvTargets[index], 1};
        m_uvs[vertex + 1] = {m_uvTargets[index], 0};
    };
    const auto correctPair = [&](int vertex, int target) {
        CorrectUVOffset(index - 1, index, target, vertex);
        CorrectUVOffset(index, index - 1, target, vertex + 1);
    };
    if (index == 0) {
        setPair(0);
        return;
    }
    const int vertex = FirstVertexOf(index);
    if (index > 1) correctPair(vertex - 2, index - 1);
    if (index == m_segmentCount - 1) {
        setPair(vertex);
    } else {
        correctPair(vertex, index);
        setPair(vertex + 2);
    }
}

// Slides a joint's vertex along the texture by as far as it lies along the segment, so that the texture keeps its
// scale.
void MultiLineRenderer::Line::CorrectUVOffset(int from, int to, int target, int vertex) {
    const Vector2 segment = m_segments[to] - m_segments[from];
    const float length = Math::Length(segment);
    const float angle = Math::SignedAngle({segment.y, -segment.x}, m_vertices[vertex] - m_segments[target]);
    const float slide = length > 0 ? m_halfWidth * std::tan(angle * Math::DegToRad) / length : 0;
    m_uvs[vertex] = {m_uvTargets[target] + slide * (m_uvTargets[from] - m_uvTargets[to]), vertex % 2 == 0 ? 1 : 0};
}

void MultiLineRenderer::Line::AppendTo(Mesh& mesh) {
    m_hasChanged = false;
    if (!m_enabled || m_segmentCount < 2) return;
    for (int index = 0; index < m_segmentCount; ++index) {
        if (m_segmentUpdateMask[index]) RecalculateSegment(index);
    }
    for (int index = 0; index < m_segmentCount; ++index) {
        if (m_uvUpdateMask[index]) RecalculateUV(index);
    }
    m_segmentUpdateMask.reset();
    m_uvUpdateMask.reset();

    const auto base = static_cast<uint32_t>(mesh.VertexCount());
    for (int vertex = 0; vertex < VertexCount(); ++vertex) {
        mesh.positions.emplace_back(m_vertices[vertex], 0);
        mesh.uv[0].push_back(m_uvs[vertex]);
    }
    for (uint32_t left = base; left + 2 < mesh.positions.size(); left += 2) {
        mesh.indices.insert(mesh.indices.end(), {left, left + 2, left + 1, left + 1, left + 2, left + 3});
    }
}

DESCRIBE(MultiLineRenderer) {}

void MultiLineRenderer::OnAwake() {
    if (m_lines.empty()) GetSceneObject()->SetActive(false);
}

void MultiLineRenderer::SetLines(std::vector<std::shared_ptr<Line>> lines) {
    m_lines = std::move(lines);
    GetSceneObject()->SetActive(!m_lines.empty());
    Refresh();
}

void MultiLineRenderer::OnLateFrame() {
    if (std::ranges::any_of(m_lines, &Line::HasChanged)) Refresh();
}

void MultiLineRenderer::Refresh() {
    Mesh& mesh = GetComponent<MeshRenderer>()->GetMesh();
    mesh.Clear();
    for (const std::shared_ptr<Line>& line : m_lines) {
        line->AppendTo(mesh);
    }
}
