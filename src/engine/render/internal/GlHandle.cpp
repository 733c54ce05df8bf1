/*
 * Makes and deletes the GL object behind a handle, with the GL call chosen by kind, and stamps the
 * handle with the context's generation, so that a name from an earlier context is not passed to a
 * delete call.
 */
#include "engine/render/internal/GlHandle.h"

#include "engine/render/internal/GlContext.h"

#include <GLES3/gl3.h>

namespace detail {

GlHandle::operator bool() const {
    return m_id != 0 && m_generation == GlContext::Generation();
}

unsigned GlHandle::Create() {
    Reset();
    m_generation = GlContext::Generation();
    switch (m_kind) {
        case Kind::Texture: glGenTextures(1, &m_id); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &m_id); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &m_id); break;
        case Kind::Buffer: glGenBuffers(1, &m_id); break;
        case Kind::Program: m_id = glCreateProgram(); break;
        case Kind::Sampler: glGenSamplers(1, &m_id); break;
    }
    return m_id;
}

void GlHandle::Reset() {
    // A later context may give the same number to another object, so a name from an earlier
    // generation is forgotten without being deleted.
    if (*this) {
        switch (m_kind) {
            case Kind::Texture: glDeleteTextures(1, &m_id); break;
            case Kind::Framebuffer: glDeleteFramebuffers(1, &m_id); break;
            case Kind::Renderbuffer: glDeleteRenderbuffers(1, &m_id); break;
            case Kind::Buffer: glDeleteBuffers(1, &m_id); break;
            case Kind::Program: glDeleteProgram(m_id); break;
            case Kind::Sampler: glDeleteSamplers(1, &m_id); break;
        }
    }
    m_id = 0;
}

} // namespace detail
