#include "engine/render/spline/SplineShape.h"

#include "engine/base/Math.h"
#include "engine/physics/Colliders.h"
#include "engine/reflect/Describe.h"
#include "engine/render/DrawList.h"
#include "engine/render/Extent.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/lines/Ribbon.h"
#include "engine/render/spline/PolygonFill.h"

#include <algorithm>

namespace {

// Up to this slope, in degrees, an upright border keeps its whole height.
constexpr float GentleSlope = 40;
// A shorter run shows the start of its picture, and not all of it squeezed.
constexpr float FewestRepeats = 0.7f;
// How far, in pixels, a border may leave its samples where it is drawn with fewer of them.
constexpr float Flatness = 0.25f;
// Keeps the search for samples to leave out short on long straight ground.
constexpr size_t MostSamplesJoined = 32;

float ScaleOf(const Matrix& transform) {
    return Math::Length(transform.TransformVector(VectorUp));
}

// Cuts long pieces near their ends, so that a corner's mitre skews the picture only there.
std::vector<SplineSample> WithCornerCuts(std::span<const SplineSample> run, float thickness) {
    std::vector<SplineSample> cut{run.front()};
    for (size_t i = 1; i < run.size(); ++i) {
        const SplineSample& from = run[i - 1];
        const SplineSample& to = run[i];
        const float margin = thickness * std::max(from.height, to.height) / Math::Distance(from.position, to.position);
        if (margin > 0 && margin < 0.45f) {
            for (float t : {margin, 1 - margin}) {
                cut.push_back({Math::Lerp(from.position, to.position, t), Math::Lerp(from.height, to.height, t)});
            }
        }
        cut.push_back(to);
    }
    return cut;
}

// An upright border dwindles on ever steeper ground, so that it has no cut end.
void ThinOnSlopes(std::vector<SplineSample>& run, float maxSlope) {
    const auto slopeAfter = [&run](size_t i) {
        return Math::Angle(run[i + 1].position - run[i].position, VectorRight);
    };
    for (size_t i = 0; i < run.size(); ++i) {
        const float slope = std::min(slopeAfter(i > 0 ? i - 1 : i), slopeAfter(std::min(i, run.size() - 2)));
        const float steepness = Math::InverseLerp(GentleSlope, maxSlope, slope);
        run[i].height *= 1 - steepness * steepness;
    }
}

// Whether a piece from `from` to `to` would pass the samples between them within the tolerances.
bool Covers(std::span<const SplineSample> run, size_t from, size_t to, float tolerance, float heightTolerance) {
    const Vector2 start = run[from].position;
    const Vector2 along = run[to].position - start;
    const float lengthSquared = Math::LengthSquared(along);
    for (size_t i = from + 1; i < to; ++i) {
        const Vector2 offset = run[i].position - start;
        const float t = lengthSquared > 0 ? Math::Clamp01(Math::Dot(offset, along) / lengthSquared) : 0;
        if (Math::Distance(offset, along * t) > tolerance ||
            std::abs(run[i].height - Math::Lerp(run[from].height, run[to].height, t)) > heightTolerance) {
            return false;
        }
    }
    return true;
}

// Leaves out the samples that the band would pass closely anyway, as along straight or gently curving ground.
std::vector<SplineSample> Straightened(std::span<const SplineSample> run, float tolerance, float heightTolerance) {
    std::vector<SplineSample> kept{run.front()};
    size_t anchor = 0;
    for (size_t end = 2; end < run.size(); ++end) {
        if (end - anchor > MostSamplesJoined || !Covers(run, anchor, end, tolerance, heightTolerance)) {
            anchor = end - 1;
            kept.push_back(run[anchor]);
        }
    }
    if (run.size() > 1) kept.push_back(run.back());
    return kept;
}

// Lays a sprite along samples, clockwise, with its pivot's height on them and a whole number of repeats.
void DrawBorderRun(DrawList& list, std::span<const SplineSample> run, const Sprite& sprite, Color color, bool closed,
                   bool upright) {
    const Matrix& toWorld = list.GetTransform();
    const Rect content = sprite.ContentBounds();
    const size_t last = run.size() - 1;

    std::vector<RibbonPoint> band;
    float repeats = 0;
    for (size_t i = 0; i <= last; ++i) {
        const SplineSample& sample = run[i];
        const Vector2 previous = run[i > 0 ? i - 1 : (closed ? last - 1 : i)].position;
        const Vector2 next = run[i < last ? i + 1 : (closed ? 1 : i)].position;
        const Vector2 outward = upright ? Vector2(VectorUp) : Ribbon::Mitre(previous, sample.position, next);
        const Vector2 offset = outward * (content.Center().y * sample.height);
        if (i > 0) repeats += Math::Distance(previous, sample.position) / content.width;
        band.push_back({toWorld.TransformPoint(sample.position + offset),
                        content.height * sample.height * ScaleOf(toWorld), color, repeats, upright});
    }
    const float fit = !closed && repeats < FewestRepeats ? 1 : std::max(std::round(repeats), 1.f) / repeats;
    for (RibbonPoint& point : band)
        point.u *= fit;
    Ribbon::Draw(list, band, &sprite, closed);
}

// Each sample names the sprite of the piece that it starts, so those move on by one.
void Reverse(std::vector<SplineSample>& samples) {
    std::reverse(samples.begin(), samples.end());
    const int first = samples.front().spriteIndex;
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i].spriteIndex = i + 1 < samples.size() ? samples[i + 1].spriteIndex : first;
    }
}

} // namespace

DESCRIBE(SplineShape) {
    FIELDS(m_spline, m_detail, m_updateCollider, m_color);
    FIELD(m_fill).Optional();
    FIELDS(m_fillColor, m_fillTile, m_borders, m_maxSlope, m_upright);
    FIELD(m_sideBorder).Optional();
    FIELD(m_borderMaterial).Optional();
    type.Shorthand("outline", &Self::UseOutline).Shorthand("curve", &Self::UseCurve);
}

ShapeSpline& SplineShape::EditSpline() {
    m_isBaked = false;
    return m_spline;
}

void SplineShape::SetDetail(int detail) {
    m_detail = detail;
    m_isBaked = false;
}

void SplineShape::Bake() {
    if (m_isBaked) return;
    m_isBaked = true;
    ++m_bakes;
    m_samples = m_spline.Sample(m_detail);
    m_outline.clear();
    for (const SplineSample& sample : m_samples)
        m_outline.push_back(sample.position);

    m_mesh.Clear();
    if (!m_spline.isOpen && m_outline.size() >= 3) {
        if (!PolygonFill::IsClockwise(m_outline)) {
            std::reverse(m_outline.begin(), m_outline.end());
            Reverse(m_samples);
        }
        for (Vector2 point : m_outline) {
            m_mesh.positions.emplace_back(point, 0);
            m_mesh.uv[0].push_back(FillUv(point));
        }
        m_mesh.indices = PolygonFill::Triangulate(m_outline);
    }
    if (const Ref<PolygonCollider> collider = GetComponent<PolygonCollider>(); collider && m_updateCollider) {
        collider->SetPoints(m_outline);
    }
    Baked();
}

const Mesh& SplineShape::FillMesh() {
    Bake();
    return m_mesh;
}

const std::vector<Vector2>& SplineShape::Outline() {
    Bake();
    return m_outline;
}

Rect SplineShape::Bounds() const {
    float reach = m_sideBorder ? m_sideBorder->Bounds().YMax() : 0;
    for (const Ref<Sprite>& sprite : m_borders) {
        if (sprite) reach = std::max({reach, sprite->Bounds().YMax(), m_spline.isOpen ? -sprite->Bounds().y : 0});
    }
    const std::vector<SplineSample> fresh = m_isBaked ? std::vector<SplineSample>() : m_spline.Sample(m_detail);
    Extent extent;
    for (const SplineSample& sample : m_isBaked ? m_samples : fresh)
        extent.Add(sample.position, reach * sample.height);
    return Extent::Of(extent.ToRect(), LocalToWorld());
}

bool SplineShape::HasOpaqueFill() const {
    if (!m_isBaked || m_mesh.indices.empty() || (m_color * m_fillColor).a < 1) return false;
    const Ref<Material>& material = SharedMaterial();
    if (!material) return m_fill && m_fill->IsOpaque();
    if (material->OpaqueAs().empty() ||
        (material->Blend() != BlendMode::Normal && material->Blend() != BlendMode::Opaque))
        return false;
    const MaterialProperties& holder = Overrides().Has(material->OpaqueAs()) ? Overrides() : *material;
    const Ref<Texture> texture = holder.GetTexture(material->OpaqueAs());
    return texture && texture->IsOpaque();
}

std::optional<Rect> SplineShape::OpaqueBand(const Rect& view, float pixelSize) const {
    if (m_spline.isOpen || !HasOpaqueFill()) return std::nullopt;
    const Matrix toWorld = LocalToWorld();
    std::vector<Vector2> outline;
    outline.reserve(m_outline.size());
    for (Vector2 point : m_outline)
        outline.push_back(toWorld.TransformPoint(point));
    // The band reaches up to the lowest point at which the outline lies within the view's width above its foot.
    const float left = view.x, right = view.XMax(), foot = view.y;
    float top = view.YMax();
    for (size_t i = 0; i < outline.size(); ++i) {
        Vector2 a = outline[i], b = outline[(i + 1) % outline.size()];
        if (a.x > b.x) std::swap(a, b);
        // What only touches the view's sides crosses no pixel of it.
        if (b.x <= left || a.x >= right) continue;
        // Its heights where it enters and leaves the view's width.
        float from = a.y, to = b.y;
        if (b.x > a.x) {
            const auto heightAt = [&](float x) { return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x); };
            from = heightAt(std::max(a.x, left));
            to = heightAt(std::min(b.x, right));
        }
        if (std::max(from, to) < foot) continue;
        top = std::min(top, std::max(std::min(from, to), foot));
    }
    // A pixel whose middle lies on the outline may go either way.
    if (top < view.YMax()) top -= pixelSize;
    if (top <= foot) return std::nullopt;
    // Nothing of the outline crosses the band, so that it lies all inside or all outside.
    const Vector2 middle((left + right) / 2, (foot + top) / 2);
    bool inside = false;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Vector2 a = outline[i], b = outline[j];
        if ((a.y > middle.y) != (b.y > middle.y) && middle.x < a.x + (b.x - a.x) * (middle.y - a.y) / (b.y - a.y))
            inside = !inside;
    }
    if (!inside) return std::nullopt;
    return Rect(left, foot, right - left, top - foot);
}

void SplineShape::Draw(DrawList& list) {
    Bake();
    // A border is long and mostly lies still, and so does the fill, so what they were drawn as is kept.
    if (!m_mesh.indices.empty() && m_fillColor.a > 0) {
        DrawnFill fillFrom{list.GetTransform(), list.PixelSize(), list.Tint(), m_color,
                           m_fillColor,         m_bakes,          m_fill,      m_fillTile};
        if (m_fillDrawnFrom == fillFrom) {
            list.Replay(m_drawnFill);
        } else {
            const DrawList::Mark mark = list.MarkNow();
            DrawFill(list);
            DrawFillRim(list);
            m_fillDrawnFrom.reset();
            if (list.RecordSince(mark, m_drawnFill)) m_fillDrawnFrom = std::move(fillFrom);
        }
    }
    list.SetMaterial(m_borderMaterial, &Overrides());
    if (m_samples.size() < 2) return;
    DrawnBorder from{list.GetTransform(), list.View(),  list.PixelSize(), list.Tint(), m_color,        m_bakes,
                     m_borders,           m_sideBorder, m_maxSlope,       m_upright,   m_spline.isOpen};
    if (m_drawnFrom == from) {
        list.Replay(m_drawnBorder);
        return;
    }
    const DrawList::Mark mark = list.MarkNow();
    DrawBorder(list);
    m_drawnFrom.reset();
    if (list.RecordSince(mark, m_drawnBorder)) m_drawnFrom = std::move(from);
}

void SplineShape::UseOutline(std::vector<Vector2> corners) {
    EditSpline().points.clear();
    for (Vector2 corner : corners)
        m_spline.points.push_back({.position = {corner, 0}});
}

void SplineShape::UseCurve(std::vector<Vector2> points) {
    UseOutline(std::move(points));
    for (SplinePoint& point : m_spline.points)
        point.mode = TangentMode::Continuous;
}

void SplineShape::DrawFill(DrawList& list) const {
    const Color outer = list.Tint();
    list.SetTint(outer * m_color * m_fillColor);
    list.AddMesh(m_mesh, m_fill);
    list.SetTint(outer);
}

// One pixel that fades out, for where no border covers the edge.
void SplineShape::DrawFillRim(DrawList& list) const {
    const float scale = ScaleOf(list.GetTransform());
    if (scale <= 0) return;
    const Color color = m_color * m_fillColor;
    const size_t count = m_outline.size();
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    for (uint32_t i = 0; i < count; ++i) {
        const Vector2 point = m_outline[i];
        const uint32_t next = (i + 1) % count;
        const Vector2 outward = Ribbon::Mitre(m_outline[(i + count - 1) % count], point, m_outline[next]);
        vertices.push_back({point, FillUv(point), color});
        vertices.push_back({point + outward * (list.PixelSize() / scale), FillUv(point), color.WithAlpha(0)});
        indices.insert(indices.end(), {2 * i, 2 * i + 1, 2 * next + 1, 2 * i, 2 * next + 1, 2 * next});
    }
    list.AddTriangles(m_fill, vertices, indices);
}

void SplineShape::DrawBorder(DrawList& list) const {
    std::vector<SplineSample> samples = m_samples;
    const auto spriteAfter = [&](size_t i) {
        return BorderSpriteBetween(samples[i], samples[(i + 1) % samples.size()]);
    };
    if (!m_spline.isOpen) {
        // Start where the sprite changes, so that no run is cut in two.
        size_t start = 1;
        while (start < samples.size() && spriteAfter(start) == spriteAfter(start - 1))
            ++start;
        std::rotate(samples.begin(), samples.begin() + start, samples.end());
        samples.push_back(samples.front());
    }
    // Local units to a pixel.
    const float scale = ScaleOf(list.GetTransform());
    const float pixel = scale > 0 ? list.PixelSize() / scale : 0;
    // The sides go under the top.
    for (bool sides : {true, false}) {
        for (size_t first = 0, end = 0; first + 1 < samples.size(); first = end) {
            const Sprite* sprite = spriteAfter(first);
            while (end + 1 < samples.size() && spriteAfter(end) == sprite)
                ++end;
            if (!sprite || (m_sideBorder == sprite) != sides) continue;
            const auto run = std::span(samples).subspan(first, end - first + 1);
            std::vector<SplineSample> cut(run.begin(), run.end());
            if (m_upright) ThinOnSlopes(cut, m_maxSlope);
            cut = Straightened(cut, pixel * Flatness, pixel * Flatness / std::max(sprite->Size().y, pixel));
            if (!m_upright) cut = WithCornerCuts(cut, sprite->Size().y);
            const bool closed = !m_spline.isOpen && run.size() == samples.size();
            DrawBorderRun(list, cut, *sprite, m_color, closed, m_upright);
        }
    }
}

const Sprite* SplineShape::BorderSpriteBetween(const SplineSample& from, const SplineSample& to) const {
    if (m_maxSlope < 180) {
        const Vector2 along = LocalToWorld().TransformVector(to.position - from.position);
        if (Math::Angle(along, VectorRight) > m_maxSlope) return m_sideBorder;
    }
    if (m_borders.empty()) return nullptr;
    return m_borders[Math::Clamp(from.spriteIndex, 0, static_cast<int>(m_borders.size()) - 1)];
}

Vector2 SplineShape::FillUv(Vector2 point) const {
    return point / m_fillTile;
}
