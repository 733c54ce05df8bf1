/*
 * Draws a camera's picture or a texture across the object's rectangle, using the part that m_uv
 * selects. The setters repaint only on a real change.
 */
#include "engine/ui/graphics/RawImage.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"

DESCRIBE(RawImage) {
    FIELD(m_texture).Optional();
    FIELD(m_camera).Optional();
    FIELDS(m_uv);
}

void RawImage::SetTexture(Ref<Texture> texture) {
    if (m_texture != texture) {
        m_texture = std::move(texture);
        Canvas::Repaint();
    }
}

void RawImage::SetCamera(Ref<Camera> camera) {
    if (m_camera != camera) {
        m_camera = std::move(camera);
        Canvas::Repaint();
    }
}

void RawImage::SetUvRect(const Rect& uv) {
    if (std::exchange(m_uv, uv) != uv) {
        Canvas::Repaint();
    }
}

void RawImage::AddGeometry(DrawList& list, Color color) {
    // A camera takes precedence, so a texture set beside it is not drawn until the camera is
    // removed.
    if (m_camera) return m_camera->PaintWithin(list, GetRect()->LocalRect(), m_uv, color);
    list.AddRect(m_texture, GetRect()->LocalRect(), m_uv, color);
}
