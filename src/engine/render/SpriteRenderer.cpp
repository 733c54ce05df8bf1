#include "engine/render/SpriteRenderer.h"

#include "engine/reflect/Describe.h"
#include "engine/render/DrawList.h"
#include "engine/render/Extent.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

DESCRIBE(SpriteRenderer) {
    FIELD(m_sprite).Optional();
    FIELDS(m_color, m_flipX, m_flipY, m_size, m_tiled);
}

Vector2 SpriteRenderer::Size() const {
    if (m_size != OwnSize) return m_size;
    return m_sprite ? m_sprite->Size() : Vector2(0);
}

Rect SpriteRenderer::Bounds() const {
    return Extent::Of(LocalRect(), Placement());
}

void SpriteRenderer::SetSecondColor(Color color) {
    m_secondColor = color;
    m_secondColorBytes = DrawList::SecondColorBytes(color);
}

void SpriteRenderer::Draw(DrawList& list) {
    if (IsBlank()) return;
    // The list has the object's own transform already.
    if (m_flipX || m_flipY)
        list.SetTransform(list.GetTransform() * Matrix::Scaling({m_flipX ? -1 : 1, m_flipY ? -1 : 1, 1}));
    list.SetSecondColorBytes(m_secondColorBytes);
    if (m_size == OwnSize) {
        list.AddSprite(*m_sprite, m_color);
    } else if (m_tiled || m_sprite->Border() != Vector4(0)) {
        DrawSliced(list);
    } else {
        list.AddSprite(*m_sprite, LocalRect(), m_color);
    }
    list.SetSecondColorBytes({});
}

void SpriteRenderer::DrawSliced(DrawList& list) {
    if (!m_drawnSlices) m_drawnSlices = std::make_unique<DrawnSlices>();
    DrawnSlices& drawn = *m_drawnSlices;
    // The slices leave out the second colour.
    DrawnSlices::From from{list.GetTransform(), list.PixelSize(), list.Tint(), m_color, m_sprite, LocalRect(), m_tiled};
    // What opaque boxes in front of it hide may part its slices, and they may move.
    if (drawn.from == from && !list.HidesBehind()) {
        list.Replay(drawn.triangles);
        return;
    }
    const DrawList::Mark mark = list.MarkNow();
    const size_t parted = list.PartedSlices();
    list.AddSlicedSprite(*m_sprite, from.rect, 1 / m_sprite->PixelsPerUnit(), m_color, m_tiled);
    drawn.from.reset();
    if (list.PartedSlices() == parted && list.RecordSince(mark, drawn.triangles)) drawn.from = from;
}

std::optional<Rect> SpriteRenderer::OpaqueBand(const Rect&, float) const {
    // Filtering blurs the band's edges by as much as a few pixels of the texture's smaller levels.
    constexpr float BlurredRows = 8;
    constexpr float Tolerance = 1e-4f;
    if (IsBlank() || SharedMaterial() || m_color.a < 1) return std::nullopt;
    const SpriteLayout& layout = m_sprite->Layout();
    const bool spansItsWidth = layout.content.x <= 0 && layout.content.width >= layout.size.x;
    const bool keepsItsHeight = std::abs(Size().y - m_sprite->Size().y) < Tolerance;
    if (layout.opaqueRows <= 2 * BlurredRows || layout.region.height <= 0 || !spansItsWidth || !keepsItsHeight)
        return std::nullopt;
    const Matrix placement = Placement();
    if (std::abs(placement.columns[0].y) > Tolerance || std::abs(placement.columns[1].x) > Tolerance)
        return std::nullopt;
    const float artPixels = layout.content.height / layout.region.height / layout.pixelsPerUnit;
    const Rect local = LocalRect();
    const Rect band(local.x, local.y + layout.content.y / layout.pixelsPerUnit + BlurredRows * artPixels, local.width,
                    (static_cast<float>(layout.opaqueRows) - 2 * BlurredRows) * artPixels);
    return Extent::Of(band, placement);
}

std::optional<Rect> SpriteRenderer::OpaqueBox(float pixelSize) const {
    // A pixel's sample reaches a texel and a half from its place, on the largest level or on a smaller one whose texels
    // are at most about a pixel across, and each of those texels is the average of a block of the largest level.
    constexpr float BlurredTexels = 2.5f;
    if (IsBlank() || SharedMaterial() || m_color.a < 1) return std::nullopt;
    const SpriteLayout& layout = m_sprite->Layout();
    const Texture* texture = m_sprite->GetTexture().Get();
    if (layout.opaqueBox.width <= 0 || layout.region.width <= 0 || layout.region.height <= 0 || !texture ||
        (m_size != OwnSize && (m_tiled || m_sprite->Border() != Vector4(0))))
        return std::nullopt;
    const Matrix placement = Placement();
    if (!KeepsUpright(placement)) return std::nullopt;
    // From the region's pixels to the sprite's own space.
    const Rect local = LocalRect();
    const Vector2 unitsPerArtPixel = local.Size() / layout.size;
    const Vector2 unitsPerPixel = unitsPerArtPixel * Vector2(layout.content.width / layout.region.width,
                                                             layout.content.height / layout.region.height);
    const Vector2 from = local.Min() + Vector2(layout.content.x, layout.content.y) * unitsPerArtPixel +
                         Vector2(layout.opaqueBox.x, layout.opaqueBox.y) * unitsPerPixel;
    const Vector2 size = Vector2(layout.opaqueBox.width, layout.opaqueBox.height) * unitsPerPixel;
    const Rect box = Extent::Of(Rect::FromMinMax(from, from + size), placement);
    // A texel of the largest level that the device holds, which may be half the size of the art, in the world.
    const Vector2 texelsPerPixel = Vector2(texture->Size()) / Vector2(texture->DeviceSize());
    Matrix turning = placement;
    turning.columns[3] = Vector4(0, 0, 0, 1);
    const Vector2 texel =
        Extent::Of(Rect::FromMinMax(Vector2(0), glm::abs(unitsPerPixel * texelsPerPixel)), turning).Size();
    if (texel.x <= 0 || texel.y <= 0) return std::nullopt;
    const Vector2 blur = BlurredTexels * glm::max(texel, pixelSize * texel / std::min(texel.x, texel.y));
    if (box.width <= 2 * blur.x || box.height <= 2 * blur.y) return std::nullopt;
    return Rect::FromMinMax(box.Min() + blur, box.Max() - blur);
}

Rect SpriteRenderer::LocalRect() const {
    if (!m_sprite) return {};
    const Vector2 corner = -Size() * m_sprite->Pivot();
    return Rect::FromMinMax(corner, corner + Size());
}

Matrix SpriteRenderer::Placement() const {
    if (!m_flipX && !m_flipY) return LocalToWorld();
    return LocalToWorld() * Matrix::Scaling({m_flipX ? -1 : 1, m_flipY ? -1 : 1, 1});
}
