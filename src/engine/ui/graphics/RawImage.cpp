#include "engine/ui/graphics/RawImage.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

DESCRIBE(RawImage) {
    FIELD(m_texture).Optional();
    FIELD(m_camera).Optional();
    FIELDS(m_uv);
}

void RawImage::AddGeometry(DrawList& list, Color color) {
    if (m_camera) return m_camera->PaintWithin(list, GetRect()->LocalRect(), m_uv, color);
    list.AddRect(m_texture, GetRect()->LocalRect(), m_uv, color);
}
