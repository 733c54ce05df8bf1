/*
 * Gives a texture a framebuffer to draw into, and makes both on the device only when one is first
 * asked for. DeviceTexture and DeviceFramebuffer call Allocate while the handle is empty. The
 * window is drawn into directly and gets a texture only when it is sampled, and each such request
 * copies its picture again. Temporary targets sit in a per-run pool of shared pointers, where the
 * use count tells which are free.
 */
#include "engine/render/RenderTarget.h"

#include "engine/base/PerRun.h"
#include "engine/render/internal/GlContext.h"

#include <GLES3/gl3.h>

#include <array>

namespace {

PerRun<std::vector<std::shared_ptr<RenderTarget>>> s_temporaries;

} // namespace

// Each side is raised to at least 1, since GL refuses texture storage with a side of zero.
RenderTarget::RenderTarget(Vector2Int size, std::string name)
    : Texture(std::move(name), glm::max(size, Vector2Int(1))) {}

std::shared_ptr<RenderTarget> RenderTarget::Temporary(Vector2Int size) {
    for (const auto& target : *s_temporaries) {
        // A count of one is the pool's own pointer, so nobody else holds the target.
        if (target.use_count() == 1 && target->Size() == size) return target;
    }
    // A miss means that the idle targets all have other sizes, so they are dropped before one is
    // added. When requests change from 800x600 to 1024x768, the idle old ones go at the first new
    // request, while those still held stay.
    ReleaseTemporaries();
    return s_temporaries->emplace_back(std::make_shared<RenderTarget>(size, "temporary"));
}

void RenderTarget::ReleaseTemporaries() {
    std::erase_if(*s_temporaries, [](const auto& target) { return target.use_count() == 1; });
}

std::unique_ptr<RenderTarget> RenderTarget::Window(Vector2Int size) {
    auto window = std::make_unique<RenderTarget>(size, "window");
    window->m_isWindow = true;
    return window;
}

Bitmap RenderTarget::ReadPixels() const {
    Bitmap pixels(Size());
    // Without a handle nothing has been drawn into the target, so the new bitmap is returned
    // without a call to GL.
    if (!m_isWindow && !m_handle) return pixels;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_isWindow ? 0 : m_framebuffer.Id());
    glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.Row(0));
    // The target's colours are premultiplied by alpha, and a bitmap's are not.
    pixels.Unpremultiply();
    return pixels;
}

unsigned RenderTarget::DeviceTexture() const {
    if (!m_handle) Allocate();
    // Comes after Allocate, which makes the framebuffer that the copy is written through.
    if (m_isWindow) CopyWindow();
    return m_handle.Id();
}

unsigned RenderTarget::DeviceFramebuffer() const {
    if (m_isWindow) return 0;
    if (!m_handle) Allocate();
    return m_framebuffer.Id();
}

// This may happen in the middle of drawing into another target, so that one's state is put back.
void RenderTarget::CopyWindow() const {
    GLint drawing = 0, reading = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawing);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
    const bool wasClipping = glIsEnabled(GL_SCISSOR_TEST);
    std::array<GLboolean, 4> writes{};
    glGetBooleanv(GL_COLOR_WRITEMASK, writes.data());
    // The scissor test applies to blits too, and would leave the copy out of date outside the box.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_framebuffer.Id());
    glBlitFramebuffer(0, 0, Width(), Height(), 0, 0, Width(), Height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, drawing);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, reading);
    glColorMask(writes[0], writes[1], writes[2], writes[3]);
    if (wasClipping) glEnable(GL_SCISSOR_TEST);
}

// This may happen in the middle of drawing into another target, so that one's state is put back.
void RenderTarget::Allocate() const {
    detail::GlContext::Require();
    m_handle.Create();
    BindWithSampling(false);
    // This storage is immutable and has a single level, so another size takes another target.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, Width(), Height());

    GLint previous = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
    const bool wasClipping = glIsEnabled(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer.Create());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_handle.Id(), 0);
    // The window's copy is only ever read.
    if (!m_isWindow) {
        glBindRenderbuffer(GL_RENDERBUFFER, m_stencil.Create());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, Width(), Height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_stencil.Id());
    }
    // glClear obeys the scissor box and the colour mask. With either left as it was, part of the
    // new texture could keep undefined contents instead of becoming transparent.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
    if (wasClipping) glEnable(GL_SCISSOR_TEST);
}
