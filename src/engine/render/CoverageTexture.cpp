#include "engine/render/CoverageTexture.h"

#include <GLES3/gl3.h>

#include <algorithm>

CoverageTexture::CoverageTexture(Vector2Int size, std::string name)
    : Texture(std::move(name), size), m_coverage(static_cast<size_t>(size.x) * static_cast<size_t>(size.y)) {}

uint8_t* CoverageTexture::EditRows(int first, int count) {
    if (m_firstStale == m_endStale) {
        m_firstStale = first;
        m_endStale = first + count;
    } else {
        m_firstStale = std::min(m_firstStale, first);
        m_endStale = std::max(m_endStale, first + count);
    }
    return m_coverage.data() + static_cast<size_t>(first) * static_cast<size_t>(Width());
}

Bitmap CoverageTexture::ReadPixels() const {
    Bitmap pixels(Size(), Color::White.WithAlpha(0));
    for (int y = 0; y < Height(); ++y) {
        const uint8_t* coverage = m_coverage.data() + static_cast<size_t>(y) * static_cast<size_t>(Width());
        uint8_t* row = pixels.Row(y);
        for (int x = 0; x < Width(); ++x) {
            row[x * Bitmap::BytesPerPixel + Bitmap::BytesPerPixel - 1] = coverage[x];
        }
    }
    return pixels;
}

// The device holds one byte a pixel too, and gives it as every channel: white, premultiplied, as covering as it says.
unsigned CoverageTexture::DeviceTexture() const {
    const bool isNew = !m_handle;
    if (!isNew && m_firstStale == m_endStale) return m_handle.Id();
    if (isNew) {
        m_handle.Create();
        m_firstStale = 0;
        m_endStale = Height();
    }
    BindWithSampling(false);
    if (isNew) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, Width(), Height(), 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, m_firstStale, Width(), m_endStale - m_firstStale, GL_RED, GL_UNSIGNED_BYTE,
                    m_coverage.data() + static_cast<size_t>(m_firstStale) * static_cast<size_t>(Width()));
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    m_firstStale = m_endStale = 0;
    return m_handle.Id();
}
