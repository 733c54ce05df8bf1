#pragma once

namespace detail {

// Owns one OpenGL object. It reads as empty once the context that it was made in is gone.
class GlHandle {
public:
    enum class Kind { Texture, Framebuffer, Renderbuffer, Buffer, Program, Sampler };

    explicit GlHandle(Kind kind) : m_kind(kind) {}
    ~GlHandle() { Reset(); }
    GlHandle(const GlHandle&) = delete;
    GlHandle& operator=(const GlHandle&) = delete;

    explicit operator bool() const;
    unsigned Id() const { return m_id; }
    // Makes a new object in the current context, in place of the old one.
    unsigned Create();
    void Reset();

private:
    Kind m_kind;
    unsigned m_id = 0;
    int m_generation = 0;
};

} // namespace detail
