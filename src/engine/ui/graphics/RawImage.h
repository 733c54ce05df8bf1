#pragma once

#include "engine/ui/graphics/Graphic.h"

class Texture;

// A texture, or a part of it, stretched over the rectangle: a screenshot, a video, a scrolling pattern.
class RawImage : public Graphic {
    DESCRIBED(RawImage, Graphic)

public:
    const Ref<Texture>& GetTexture() const { return m_texture; }
    void SetTexture(Ref<Texture> texture) { m_texture = std::move(texture); }
    Rect UvRect() const { return m_uv; }
    void SetUvRect(const Rect& uv) { m_uv = uv; }

protected:
    void AddGeometry(DrawList& list, Color color) override;

private:
    Ref<Texture> m_texture;
    Rect m_uv{0, 0, 1, 1};
};
