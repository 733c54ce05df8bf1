#include "engine/render/RenderTarget.h"

#include "engine/base/PerRun.h"
#include "engine/render/internal/GlContext.h"

#include <GLES3/gl3.h>

namespace {

PerRun<std::vector<std::shared_ptr<RenderTarget>>> s_temporaries;

} // namespace

RenderTarget::RenderTarget(Vector2Int size, std::string name)
    : Texture(std::move(name), glm::max(size, Vector2Int(1))) {}

std::shared_ptr<RenderTarget> RenderTarget::Temporary(Vector2Int size) {
    for (const auto& target : *s_temporaries) {
        if (target.use_count() == 1 && target->Size() == size) return target;
    }
    std::erase_if(*s_temporaries, [](const auto& target) { return target.use_count() == 1; });
    return s_temporaries->emplace_back(std::make_shared<RenderTarget>(size, "temporary"));
}

Bitmap RenderTarget::ReadPixels() const {
    Bitmap pixels(Size());
    if (!m_handle) return pixels;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer.Id());
    glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.Row(0));
    pixels.Unpremultiply();
    return pixels;
}

unsigned RenderTarget::DeviceTexture() const {
    if (!m_handle) Allocate();
    return m_handle.Id();
}

unsigned RenderTarget::DeviceFramebuffer() const {
    if (!m_handle) Allocate();
    return m_framebuffer.Id();
}

// This may happen in the middle of drawing into another target, so that one's state is put back.
void RenderTarget::Allocate() const {
    detail::GlContext::Require();
    m_handle.Create();
    BindWithSampling(false);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, Width(), Height());
    glBindRenderbuffer(GL_RENDERBUFFER, m_stencil.Create());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, Width(), Height());

    GLint previous = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
    const bool wasClipping = glIsEnabled(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer.Create());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_handle.Id(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_stencil.Id());
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
    if (wasClipping) glEnable(GL_SCISSOR_TEST);
}
