#include "engine/render/SpriteRenderer.h"

#include "engine/reflect/Describe.h"
#include "engine/render/DrawList.h"
#include "engine/render/Extent.h"
#include "engine/render/Sprite.h"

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

void SpriteRenderer::Draw(DrawList& list) {
    if (IsBlank()) return;
    list.SetTransform(Placement());
    list.SetSecondColor(m_secondColor);
    if (m_size == OwnSize) {
        list.AddSprite(*m_sprite, m_color);
    } else if (m_tiled || m_sprite->Border() != Vector4(0)) {
        list.AddSlicedSprite(*m_sprite, LocalRect(), 1 / m_sprite->PixelsPerUnit(), m_color, m_tiled);
    } else {
        list.AddSprite(*m_sprite, LocalRect(), m_color);
    }
    list.SetSecondColor(Color::Clear);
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
