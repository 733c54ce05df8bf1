#pragma once

#include "engine/render/Texture.h"

// A texture that cameras and effects draw into. It is transparent until then.
class RenderTarget : public Texture {
public:
    explicit RenderTarget(Vector2Int size, std::string name = {});

    // A target for use within one frame, holding anything. It goes back to a pool with its last holder.
    static std::shared_ptr<RenderTarget> Temporary(Vector2Int size);
    // Empties the pool of what nobody holds, as when a scene that used them has gone.
    static void ReleaseTemporaries();
    // The window's own picture, of the window's size, which the display shows without a copy. Drawn as a texture,
    // it is copied as it stands.
    static std::unique_ptr<RenderTarget> Window(Vector2Int size);

    bool IsWindow() const { return m_isWindow; }

    Bitmap ReadPixels() const override;
    unsigned DeviceTexture() const override;
    // The device's name for drawing into it. Only the renderer calls this.
    unsigned DeviceFramebuffer() const;

private:
    void Allocate() const;
    void CopyWindow() const;

    bool m_isWindow = false;

    mutable detail::GlHandle m_framebuffer{detail::GlHandle::Kind::Framebuffer};
    mutable detail::GlHandle m_stencil{detail::GlHandle::Kind::Renderbuffer};
};
