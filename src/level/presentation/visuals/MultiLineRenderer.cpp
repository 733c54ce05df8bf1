/*
 * Turns each polyline into a strip of triangles and packs the strips one after another into a
 * single mesh. The setters of a Line only mark points and raise status flags; the geometry is
 * worked out in a refresh, normally in OnLateFrame. A moved point or a new texture offset needs
 * only a partial refresh, while a resized or switched line shifts the lines behind it and forces a
 * full one. Positions are worked out before texture coordinates, which read the finished vertices.
 * Vertices, texture coordinates and indices are packed in the order of m_lines, and disabled lines
 * take no room.
 */
#include "level/presentation/visuals/MultiLineRenderer.h"

#include <algorithm>

#include "engine/base/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace {

// Three left and right pairs: the end of the incoming segment, the middle of the joint and the
// start of the outgoing one. VertexCount in the header spells out the same 6 and has to change
// with it.
constexpr int VerticesPerJoint = 6;

// Turns the direction a quarter counterclockwise at length 1: (1, 0) gives (0, 1).
Vector2 LeftOf(Vector2 direction) {
    return Math::Normalized(Vector2(-direction.y, direction.x));
}

// Of the vertices at a point after the first. They come in pairs, the left one first.
int FirstVertexOf(int index) {
    // Point 1 starts at vertex 2 and point 2 at vertex 8. Point 0 does not fit the formula; its
    // pair starts at 0.
    return VerticesPerJoint * (index - 1) + 2;
}

// The two ends have 2 vertices each, so 4 points need 2 + 6 + 6 + 2 = 16. Fewer than two points
// still count as 4.
int VertexCountFor(int points) {
    return VerticesPerJoint * std::max(0, points - 2) + 4;
}

} // namespace

using Line = MultiLineRenderer::Line;

Line::Line(int segmentCount, float width) : m_halfWidth(width / 2) {
    // The count is still 0 here, so this call always finds a change and allocates the buffers, for
    // two points at least.
    SetSegmentCount(segmentCount < 3 ? 2 : segmentCount);
}

void Line::SetSegmentCount(int count) {
    // The update masks have one bit for each of MaxPoints points, so the count must not pass that.
    count = std::min(count, MaxPoints);
    if (count == m_segmentCount) return;
    // Compared with the buffers and not with the present count: they never shrink. A line cut from
    // 5 points to 3 and set back to 5 allocates nothing and finds points 3 and 4 where they were.
    const bool grows = count > std::ssize(m_segments);
    m_segmentCount = count;
    m_status = UVsChanged | VerticesChanged;
    // The last point and a joint do not have the same vertices, so every point is worked out anew.
    m_segmentUpdateMask.set();
    m_uvUpdateMask.set();
    if (grows) {
        m_segments.resize(count, Vector2(0));
        m_uvTargets.resize(count);
        m_vertices.resize(VertexCountFor(count), Vector3(0));
        m_uvs.resize(VertexCountFor(count), Vector2(0));
        CalculateIndices();
    }
    // Raised last, when the buffers already fit the new count.
    LineResized();
}

void Line::SetEnabled(bool enabled) {
    // The exchange yields the old state, so setting the same state again does not cause a full
    // refresh.
    if (std::exchange(m_enabled, enabled) == enabled) return;
    m_status = UVsChanged | VerticesChanged;
    LineResized();
}

Vector2 Line::GetPosition(int index) const {
    return index >= 0 && index < m_segmentCount ? m_segments[index] : Vector2(0);
}

void Line::SetPosition(int index, Vector2 position) {
    // Points skipped on the way to a far index are zero, or keep the position they had before the
    // line shrank. An index of MaxPoints or more, or a negative one, makes at() throw.
    if (index >= m_segmentCount) SetSegmentCount(index + 1);
    m_segments.at(index) = position;
    MarkAround(m_segmentUpdateMask, index);
    m_status |= VerticesChanged;
}

void Line::SetUVOffset(int index, float u) {
    // Unlike SetPosition, this does not lengthen the line.
    m_uvTargets.at(index) = u;
    MarkAround(m_uvUpdateMask, index);
    m_status |= UVsChanged;
}

void Line::MarkAround(PointMask& mask, int index) {
    // The shape of a joint depends on both of its neighbours, so a change of point 3 in a line of
    // five marks 2, 3 and 4. At an end the range is cut off.
    for (int point = std::max(index - 1, 0); point <= std::min(index + 1, m_segmentCount - 1); ++point) {
        mask.set(point);
    }
}

// What it copies is final: nothing of it is worked out again.
void Line::CopyFrom(const Line& other) {
    // Comes first, to make room for the copies. The vertices are taken as the other line last
    // worked them out, so its pending changes have to be applied before. Indices follow from the
    // count and need no copy; the width, the enabled state and the offsets given per point stay
    // this line's own.
    SetSegmentCount(other.m_segmentCount);
    std::copy_n(other.m_segments.begin(), m_segmentCount, m_segments.begin());
    std::copy_n(other.m_vertices.begin(), VertexCount(), m_vertices.begin());
    std::copy_n(other.m_uvs.begin(), UvCount(), m_uvs.begin());
    // Has to follow SetSegmentCount, which may have marked every point.
    m_segmentUpdateMask.reset();
    m_uvUpdateMask.reset();
    m_status = UVsChanged | VerticesChanged;
}

void Line::CalculateIndices() {
    m_indices.clear();
    // Joins each pair of vertices to the next with two triangles, first 0, 2, 1 and 1, 2, 3. Pairs
    // within a joint are joined in the same way, which fills the bevel.
    for (uint32_t left = 0; left + 2 < static_cast<uint32_t>(VertexCount()); left += 2) {
        m_indices.insert(m_indices.end(), {left, left + 2, left + 1, left + 1, left + 2, left + 3});
    }
    m_indiceOffset = 0;
}

void Line::OffsetIndices(int vertexBase) {
    for (uint32_t& index : m_indices) {
        // A move towards the front relies on unsigned wrap-around: from base 16 to 10 it adds 2^32
        // - 6, which lowers the index by 6. Indices beyond the present count move too, so they are
        // right when the line grows back.
        index += static_cast<uint32_t>(vertexBase - m_indiceOffset);
    }
    m_indiceOffset = vertexBase;
}

void Line::ApplySegmentChanges() {
    for (int index = 0; index < m_segmentCount; ++index) {
        if (m_segmentUpdateMask[index]) RecalculateSegment(index);
    }
    m_segmentUpdateMask.reset();
}

void Line::ApplyUVChanges() {
    for (int index = 0; index < m_segmentCount; ++index) {
        if (m_uvUpdateMask[index]) RecalcateUV(index);
    }
    m_uvUpdateMask.reset();
}

int Line::CopyVertices(std::vector<Vector3>& target, int offset) {
    // Cleared for a disabled line too, or it would cause a copy in every frame. SetEnabled raises
    // it again.
    m_status &= ~VerticesChanged;
    if (!m_enabled) return 0;
    std::copy_n(m_vertices.begin(), VertexCount(), target.begin() + offset);
    return VertexCount();
}

int Line::CopyUVs(std::vector<Vector2>& target, int offset) {
    m_status &= ~UVsChanged;
    if (!m_enabled) return 0;
    std::copy_n(m_uvs.begin(), UvCount(), target.begin() + offset);
    return UvCount();
}

int Line::CopyIndices(std::vector<uint32_t>& target, int offset) const {
    if (!m_enabled) return 0;
    // A line that has shrunk keeps the indices of its larger self beyond its own.
    std::copy_n(m_indices.begin(), IndexCount(), target.begin() + offset);
    return IndexCount();
}

void Line::RecalculateSegment(int index) {
    const bool isFirst = index == 0;
    if (!isFirst && index < m_segmentCount - 1) {
        RecalculateJoint(index);
        return;
    }
    const Vector2 point = m_segments[index];
    // An end has just one segment to take its direction from. Point 1 exists even in a shortened
    // line, since the buffers hold at least two points.
    const Vector2 side = LeftOf(isFirst ? m_segments[1] - point : point - m_segments[index - 1]) * m_halfWidth;
    const int vertex = isFirst ? 0 : FirstVertexOf(index);
    m_vertices[vertex] = Vector3(point + side, 0);
    m_vertices[vertex + 1] = Vector3(point - side, 0);
}

// The inner side meets at the mitre point and the outer side is bevelled; the joint is then centred on its point.
void Line::RecalculateJoint(int index) {
    const Vector2 point = m_segments[index];
    const Vector2 incoming = Math::Normalized(point - m_segments[index - 1]);
    const Vector2 outgoing = Math::Normalized(m_segments[index + 1] - point);
    const Vector2 sideIn = LeftOf(incoming) * m_halfWidth;
    const Vector2 sideOut = LeftOf(outgoing) * m_halfWidth;
    const Vector2 mitre = LeftOf(incoming + outgoing);
    // The offsets have to be six, in the order of the joint's pairs.
    const auto place = [&](Vector2 center, std::initializer_list<Vector2> offsets) {
        std::ranges::transform(offsets, m_vertices.begin() + FirstVertexOf(index),
                               [center](Vector2 offset) { return Vector3(center + offset, 0); });
    };

    // On a straight run this is 90 degrees, and a turn shifts it by half its size. A right-angle
    // turn gives 135 or 45, and the limits of 15 and 165 are met at a turn of 150.
    const float angle = Math::Angle(mitre, incoming);
    if (angle < MIN_ANGLE || angle > MAX_ANGLE) {
        // The mitre's length grows without bound as the turn nears a reversal, so here both
        // segments end square and the middle pair shrinks to one point.
        place(point, {sideIn, -sideIn, -sideOut, -sideOut, sideOut, -sideOut});
        return;
    }
    // With a half width of 1 and a right-angle turn, inner is 1 / sin(135) = 1.414 long and outer
    // 1. The shift of 0.207 then leaves both sides 1.207 away from the point.
    const Vector2 inner = mitre * (m_halfWidth / std::sin(angle * Math::DegToRad));
    const Vector2 outer = mitre * m_halfWidth;
    const Vector2 shift = (inner - outer) / 2.f;
    // Negative when the line turns right, which puts the inner corner on the right, in the second
    // vertex of each pair. Otherwise it is the first vertex of each.
    if (Math::Dot(outgoing, mitre) < 0) {
        place(point + shift, {sideIn, -inner, outer, -inner, sideOut, -inner});
    } else {
        place(point - shift, {inner, -sideIn, inner, -outer, inner, -sideOut});
    }
}

void Line::RecalcateUV(int index) {
    const auto setPair = [&](int vertex) {
        m_uvs[vertex] = {m_uvTargets[index], 1};
        m_uvs[vertex + 1] = {m_uvTargets[index], 0};
    };
    // The right vertex gets the segment reversed, which mirrors the calculation for the left one.
    const auto correctPair = [&](int vertex, int target) {
        CorrectUVOffset(index - 1, index, target, vertex);
        CorrectUVOffset(index, index - 1, target, vertex + 1);
    };
    if (index == 0) {
        setPair(0);
        return;
    }
    const int vertex = FirstVertexOf(index);
    // The last pair of the previous joint lies on the segment that ends here, so this point writes
    // it. For point 2 that is vertex 6, the fifth of joint 1. Point 1 has no joint before it.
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
void Line::CorrectUVOffset(int from, int to, int target, int vertex) {
    const Vector2 segment = m_segments[to] - m_segments[from];
    const float length = Math::Length(segment);
    // The tangent repeats every 180 degrees, so it does not matter that the vertex may lie
    // opposite to this perpendicular.
    const float angle = Math::SignedAngle({segment.y, -segment.x}, Vector2(m_vertices[vertex]) - m_segments[target]);
    // With a half width of 2, a segment 10 long and a slant of 45 degrees, the slide is 2 * 1 / 10
    // = 0.2 of the difference between the two ends. Points that coincide give no slide.
    const float slide = length > 0 ? m_halfWidth * std::tan(angle * Math::DegToRad) / length : 0;
    m_uvs[vertex] = {m_uvTargets[target] + slide * (m_uvTargets[from] - m_uvTargets[to]), vertex % 2 == 0 ? 1 : 0};
}

DESCRIBE(MultiLineRenderer) {}

void MultiLineRenderer::OnAwake() {
    if (m_lines.empty()) GetSceneObject()->SetActive(false);
}

Mesh& MultiLineRenderer::GetMesh() {
    return GetComponent<MeshRenderer>()->GetMesh();
}

void MultiLineRenderer::SetLines(std::vector<std::shared_ptr<Line>> lines) {
    m_lines = std::move(lines);
    GetSceneObject()->SetActive(!m_lines.empty());
    for (const std::shared_ptr<Line>& line : m_lines) {
        line->LineResized.Add(this, &MultiLineRenderer::OnLineResized);
    }
    // Runs at once and not at the end of the frame. With an empty list it fills the buffers with
    // zeros.
    FullRefresh();
}

void MultiLineRenderer::OnLateFrame() {
    if (m_fullRefresh) {
        FullRefresh();
    } else {
        PartialRefresh();
    }
}

void MultiLineRenderer::FullRefresh() {
    ResizeArrays();
    ForceApplySegmentChanges();
    ForceApplyUVChanges();
    ApplyIndexChanges();
    GiveMesh(true, true, true);
    m_fullRefresh = false;
}

void MultiLineRenderer::ResizeArrays() {
    size_t vertices = 0, indices = 0;
    for (const std::shared_ptr<Line>& line : m_lines) {
        // Disabled lines are counted too, so switching one on needs no larger buffers.
        vertices += line->VertexCount();
        indices += line->IndexCount();
    }
    if (m_vertices.size() < vertices) {
        // Drops the old contents, which works only because a full refresh copies every enabled
        // line again.
        m_vertices.assign(vertices, Vector3(0));
        m_uvs.assign(vertices, Vector2(0));
    }
    if (m_indices.size() < indices) m_indices.assign(indices, 0);
}

// What no line fills is left at zero: degenerate triangles that draw nothing.
void MultiLineRenderer::ForceApplySegmentChanges() {
    int offset = 0;
    for (const std::shared_ptr<Line>& line : m_lines) {
        line->ApplySegmentChanges();
        offset += line->CopyVertices(m_vertices, offset);
    }
    std::fill(m_vertices.begin() + offset, m_vertices.end(), Vector3(0));
}

void MultiLineRenderer::ForceApplyUVChanges() {
    int offset = 0;
    for (const std::shared_ptr<Line>& line : m_lines) {
        line->ApplyUVChanges();
        offset += line->CopyUVs(m_uvs, offset);
    }
    std::fill(m_uvs.begin() + offset, m_uvs.end(), Vector2(0));
}

void MultiLineRenderer::ApplyIndexChanges() {
    int vertexBase = 0, offset = 0;
    for (const std::shared_ptr<Line>& line : m_lines) {
        // The base has to move exactly as the vertices were packed. After an enabled line of 3
        // points and a disabled one, the next line starts at vertex 10.
        line->OffsetIndices(vertexBase);
        offset += line->CopyIndices(m_indices, offset);
        if (line->Enabled()) vertexBase += line->VertexCount();
    }
    std::fill(m_indices.begin() + offset, m_indices.end(), 0);
}

// Only the lines that changed are worked out and copied; the others keep their place.
void MultiLineRenderer::PartialRefresh() {
    bool vertices = false, uvs = false;
    int offset = 0;
    for (const std::shared_ptr<Line>& line : m_lines) {
        if (line->Status() & Line::VerticesChanged) {
            line->ApplySegmentChanges();
            line->CopyVertices(m_vertices, offset);
            vertices = true;
        }
        // Unchanged lines advance the offset as well. It still matches the last full refresh,
        // since a new size or a switch would have asked for another.
        offset += line->Enabled() ? line->VertexCount() : 0;
    }
    if (vertices) std::fill(m_vertices.begin() + offset, m_vertices.end(), Vector3(0));
    offset = 0;
    for (const std::shared_ptr<Line>& line : m_lines) {
        if (line->Status() & Line::UVsChanged) {
            line->ApplyUVChanges();
            line->CopyUVs(m_uvs, offset);
            uvs = true;
        }
        offset += line->Enabled() ? line->UvCount() : 0;
    }
    if (uvs) std::fill(m_uvs.begin() + offset, m_uvs.end(), Vector2(0));
    // The indices stay as they are, because no line has changed its place or size.
    if (vertices || uvs) GiveMesh(vertices, uvs, false);
}

void MultiLineRenderer::GiveMesh(bool vertices, bool uvs, bool indices) {
    Mesh& mesh = GetMesh();
    if (vertices) mesh.positions = m_vertices;
    if (uvs) mesh.uv[0] = m_uvs;
    if (indices) mesh.indices = m_indices;
}
