/*
 * Turns a sprite's layout, given in pixels, into texture coordinates and into rectangles in world
 * units around its pivot.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Texture.h"

namespace {

SpriteLayout WholeTexture(const Texture& texture, Vector2 pivot, float pixelsPerUnit) {
    const Vector2 size(texture.Size());
    const Rect whole(0, 0, size.x, size.y);
    return {.region = whole, .size = size, .content = whole, .pivot = pivot, .pixelsPerUnit = pixelsPerUnit};
}

} // namespace

Sprite::Sprite(std::string name, Ref<Texture> texture, const SpriteLayout& layout)
    : m_name(std::move(name)), m_texture(std::move(texture)), m_layout(layout) {
    const Vector2 size(m_texture->Size());
    const Rect& region = layout.region;
    // The region counts y from the top and v runs from the bottom: 32 rows at the top of a texture
    // 128 high give v from 0.75, with height 0.25.
    m_uv =
        Rect(region.x / size.x, 1 - (region.y + region.height) / size.y, region.width / size.x, region.height / size.y);
}

// The texture is copied, not moved, since the other arguments read it too and may be evaluated
// later.
Sprite::Sprite(Ref<Texture> texture, Vector2 pivot, float pixelsPerUnit)
    : Sprite(texture->Name(), texture, WholeTexture(*texture, pivot, pixelsPerUnit)) {}

Rect Sprite::Bounds() const {
    const Vector2 size = Size();
    // The pivot lies at the origin: size 2 by 1 with pivot (0.5, 0) spans x from -1 to 1 and y
    // from 0 to 1.
    return Rect(-size.x * m_layout.pivot.x, -size.y * m_layout.pivot.y, size.x, size.y);
}

Rect Sprite::ContentBounds() const {
    const Rect whole = Bounds();
    const Rect& content = m_layout.content;
    const float scale = 1 / m_layout.pixelsPerUnit;
    return Rect(whole.x + content.x * scale, whole.y + content.y * scale, content.width * scale,
                content.height * scale);
}

Vector2 Sprite::UvAt(Vector2 pixel) const {
    // The content must have a width and a height. A point in the margin outside it gives a
    // coordinate outside m_uv.
    const Rect& content = m_layout.content;
    return {m_uv.x + (pixel.x - content.x) / content.width * m_uv.width,
            m_uv.y + (pixel.y - content.y) / content.height * m_uv.height};
}
