#pragma once

#include "engine/ui/graphics/Graphic.h"

class Camera;
class Texture;

// A texture, or a part of it, stretched over the rectangle: a screenshot, a video, a scrolling pattern. Or what a
// camera sees, which is then painted with the rest of the interface, in its order, instead of into a texture first.
class RawImage : public Graphic {
    DESCRIBED(RawImage, Graphic)

public:
    const Ref<Texture>& GetTexture() const { return m_texture; }
    void SetTexture(Ref<Texture> texture);
    // It shows the camera's view rather than the texture while it has one.
    const Ref<Camera>& GetCamera() const { return m_camera; }
    void SetCamera(Ref<Camera> camera);
    Rect UvRect() const { return m_uv; }
    void SetUvRect(const Rect& uv);

protected:
    bool PaintsLive() const override { return m_camera.IsSet(); }
    void AddGeometry(DrawList& list, Color color) override;

private:
    Ref<Texture> m_texture;
    Ref<Camera> m_camera;
    Rect m_uv{0, 0, 1, 1};
};
