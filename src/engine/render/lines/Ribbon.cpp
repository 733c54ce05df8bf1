/*
 * Turns a line of points into a band of triangles with soft edges. Draw makes a rib, a cut across
 * the band, at each point, and Band gives ribs four vertices each and joins neighbours with six
 * triangles, cutting the piece where a sprite starts again. The triangles gather in buffers that
 * are reused from call to call, then go to the list at once.
 */
#include "engine/render/lines/Ribbon.h"

#include "engine/base/Math.h"
#include "engine/base/PerRun.h"
#include "engine/render/DrawList.h"
#include "engine/render/Extent.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <array>
#include <vector>

namespace Ribbon {
namespace {

constexpr float LongestMitre = 2;
// Bounds the loop when `u` runs very far within one piece; what remains is then drawn as a single
// piece.
constexpr int MaxRepeatsPerPiece = 4096;
// The right rim, the middle and the left rim, over the vertices of two ribs.
constexpr std::array<uint32_t, 18> PieceIndices{0, 1, 5, 0, 5, 4, 1, 2, 6, 1, 6, 5, 2, 3, 7, 2, 7, 6};

// A cut across the band.
struct Rib {
    RibbonPoint point;
    // From the middle to the left edge for a half-width of 1; longer than 1 at bends.
    Vector2 mitre;
};

Rib Between(const Rib& a, const Rib& b, float t) {
    return {{Math::Lerp(a.point.position, b.point.position, t), Math::Lerp(a.point.width, b.point.width, t),
             Color::Lerp(a.point.color, b.point.color, t), Math::Lerp(a.point.u, b.point.u, t)},
            Math::Lerp(a.mitre, b.mitre, t)};
}

// Right rim, right edge, left edge, left rim. The rims are transparent and lie one pixel out.
std::array<Vertex, 4> VerticesOf(const Rib& rib, float u, const Sprite* sprite, float pixel) {
    // At width 10 and pixel 1 the solid part ends at 4.5 and the rim at 5.5, so the fade is
    // centred on the true edge at 5. A band thinner than a pixel has no core and fades instead: at
    // width 0.25 its alpha is a quarter.
    const float core = std::max(rib.point.width - pixel, 0.f) / 2;
    const Color color = rib.point.color.WithAlpha(rib.point.color.a * Math::Clamp01(rib.point.width / pixel));
    const auto vertex = [&](float offset, float v, Color tint) {
        const Vector2 uv(u, v);
        return Vertex{
            rib.point.position + rib.mitre * offset, sprite ? sprite->Uv().PointAt(uv) : uv, tint, {rib.point.u, v}};
    };
    return {vertex(-core - pixel, 0, color.WithAlpha(0)), vertex(-core, 0, color), vertex(core, 1, color),
            vertex(core + pixel, 1, color.WithAlpha(0))};
}

// Kept from band to band, with their memory.
struct BandMemory {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
};

PerRun<BandMemory> s_memory;

bool IsInView(const DrawList& list, const Rib& from, const Rib& to) {
    Extent extent;
    // Takes the widest reach that a mitre allows, so a piece is not dropped while its rim still
    // shows.
    for (const RibbonPoint* point : {&from.point, &to.point})
        extent.Add(point->position, (point->width / 2 + list.PixelSize()) * LongestMitre);
    return extent.ToRect().Overlaps(list.View());
}

// A band's triangles, gathered before they go to the list. A piece that starts where the last one ended, with the
// same picture there, shares its vertices.
struct Band {
    const DrawList& list;
    const Sprite* sprite;
    std::vector<Vertex>& vertices;
    std::vector<uint32_t>& indices;
    uint32_t lastEnd = 0;

    uint32_t AddRib(const std::array<Vertex, 4>& rib) {
        const auto first = static_cast<uint32_t>(vertices.size());
        // Where a sprite starts again, one piece ends at coordinate 1 and the next begins at 0, so
        // the vertices differ and new ones are added.
        if (first >= rib.size() && std::equal(rib.begin(), rib.end(), vertices.begin() + lastEnd)) return lastEnd;
        vertices.insert(vertices.end(), rib.begin(), rib.end());
        return first;
    }

    void AddPiece(const Rib& from, const Rib& to, float firstU) {
        if (!IsInView(list, from, to)) return;
        const uint32_t start = AddRib(VerticesOf(from, from.point.u - firstU, sprite, list.PixelSize()));
        const uint32_t end = AddRib(VerticesOf(to, to.point.u - firstU, sprite, list.PixelSize()));
        // Indices 0 to 3 belong to the start rib and 4 to 7 to the end rib, which need not lie
        // next to each other in the buffer.
        for (uint32_t index : PieceIndices)
            indices.push_back(index < 4 ? start + index : end + index - 4);
        lastEnd = end;
    }

    // An atlas cannot wrap, so the piece is cut wherever the sprite starts again.
    void AddRepeatingPiece(const Rib& from, const Rib& to) {
        const float span = to.point.u - from.point.u;
        float repeat = std::floor(from.point.u);
        Rib start = from;
        // For `u` from 0.5 to 2.25 the cuts fall at 1 and 2, giving sprite coordinates 0.5 to 1, 0
        // to 1 and 0 to 0.25. If `u` does not grow, the loop is not entered, so a span of 0 is
        // never divided by.
        for (int i = 0; repeat + 1 < to.point.u && i < MaxRepeatsPerPiece; ++i, ++repeat) {
            const Rib cut = Between(from, to, (repeat + 1 - from.point.u) / span);
            AddPiece(start, cut, repeat);
            start = cut;
        }
        AddPiece(start, to, repeat);
    }

    // One pixel that fades out beyond an end: `side` is -1 at the start and 1 at the finish.
    void AddEndRim(const Rib& end, float side) {
        Rib rim = end;
        // The mitre turned a quarter to the right points along the band.
        rim.point.position += Vector2(end.mitre.y, -end.mitre.x) * (side * list.PixelSize());
        rim.point.color.a = 0;
        // A finish at `u` 3 belongs to the repeat that began at 2, so it shows the sprite's end
        // and not its start.
        const float firstU = side < 0 ? std::floor(end.point.u) : std::ceil(end.point.u) - 1;
        AddPiece(end, rim, sprite ? firstU : 0);
    }
};

} // namespace

Vector2 Mitre(Vector2 previous, Vector2 point, Vector2 next) {
    const Vector2 arriving = Math::Normalized(point - previous);
    const Vector2 leaving = Math::Normalized(next - point);
    const Vector2 along = Math::Normalized(arriving + leaving);
    // The band turns straight back, so no direction lies between the two; the left of the arriving
    // one is used.
    if (along == Vector2(0)) return {-arriving.y, arriving.x};
    // At an open end one direction is zero and so is its product; the larger one is the real
    // cosine. A right angle gives 0.707 and a length of 1.41, and turns beyond 120 degrees stay at
    // 2.
    const float cosine = std::max(Math::Dot(along, arriving), Math::Dot(along, leaving));
    return Vector2(-along.y, along.x) / std::max(cosine, 1 / LongestMitre);
}

void Draw(DrawList& list, std::span<const RibbonPoint> points, const Sprite* sprite, bool closed) {
    const size_t count = points.size();
    if (count < 2) return;
    const auto ribAt = [&](size_t i) {
        if (points[i].upright) return Rib{points[i], {0, 1}};
        // In a closed band the first and last points coincide, so the neighbours across the seam
        // are the second to last and the second.
        const size_t previous = i > 0 ? i - 1 : (closed ? count - 2 : i);
        const size_t next = i + 1 < count ? i + 1 : (closed ? 1 : i);
        return Rib{points[i], Mitre(points[previous].position, points[i].position, points[next].position)};
    };

    BandMemory& memory = *s_memory;
    memory.vertices.clear();
    memory.indices.clear();
    Band band{list, sprite, memory.vertices, memory.indices};
    for (size_t i = 0; i + 1 < count; ++i) {
        if (sprite) {
            band.AddRepeatingPiece(ribAt(i), ribAt(i + 1));
        } else {
            band.AddPiece(ribAt(i), ribAt(i + 1), 0);
        }
    }
    if (!closed) {
        band.AddEndRim(ribAt(0), -1);
        band.AddEndRim(ribAt(count - 1), 1);
    }
    // The points are in the world already, so the list's own transform is set aside for this call
    // and then put back.
    const Matrix transform = list.GetTransform();
    list.SetTransform(Matrix());
    list.AddTriangles(sprite ? sprite->GetTexture().Get() : nullptr, band.vertices, band.indices);
    list.SetTransform(transform);
}

} // namespace Ribbon
