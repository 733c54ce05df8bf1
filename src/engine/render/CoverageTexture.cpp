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

// The device holds it premultiplied, as it would a bitmap of white, a few rows at a time.
unsigned CoverageTexture::DeviceTexture() const {
    const bool isNew = !m_handle;
    if (!isNew && m_firstStale == m_endStale) return m_handle.Id();
    if (isNew) {
        m_handle.Create();
        m_firstStale = 0;
        m_endStale = Height();
    }
    BindWithSampling(false);
    if (isNew) glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Width(), Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    constexpr int StripRows = 16;
    Bitmap strip({Width(), StripRows});
    for (int y = m_firstStale; y < m_endStale; y += StripRows) {
        const int rows = std::min(StripRows, m_endStale - y);
        for (int row = 0; row < rows; ++row) {
            const uint8_t* coverage = m_coverage.data() + static_cast<size_t>(y + row) * static_cast<size_t>(Width());
            uint8_t* pixel = strip.Row(row);
            for (int x = 0; x < Width(); ++x, pixel += Bitmap::BytesPerPixel) {
                pixel[0] = pixel[1] = pixel[2] = 0xFF;
                pixel[3] = coverage[x];
            }
        }
        strip.Premultiply();
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, Width(), rows, GL_RGBA, GL_UNSIGNED_BYTE, strip.Row(0));
    }
    m_firstStale = m_endStale = 0;
    return m_handle.Id();
}
