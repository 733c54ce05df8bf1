#include "engine/render/Texture.h"

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"

#include <GLES3/gl3.h>

namespace {

// Deeper levels would blend neighbours in an atlas across their padding.
constexpr int DeepestAtlasLevel = 2;

struct WhiteTexture {
    Texture texture{Bitmap({1, 1}, Color::White), "white"};
};

PerRun<WhiteTexture> s_white;
PerRun<bool> s_halfSize;

} // namespace

Texture::Texture(std::string name, Vector2Int size, std::function<std::string()> readFile, bool repeats)
    : m_name(std::move(name)), m_size(size), m_readFile(std::move(readFile)), m_repeats(repeats) {}

Texture::Texture(Bitmap pixels, std::string name)
    : m_name(std::move(name)), m_size(pixels.Size()), m_pixels(std::move(pixels)) {}

Texture::Texture(std::string name, Vector2Int size) : m_name(std::move(name)), m_size(size) {}

std::unique_ptr<Texture> Texture::Decode(std::string_view bytes) {
    std::optional<Bitmap> pixels = Bitmap::Decode(bytes);
    return pixels ? std::make_unique<Texture>(std::move(*pixels)) : nullptr;
}

const Texture& Texture::White() {
    return s_white->texture;
}

void Texture::SetHalfSize(bool halfSize) {
    *s_halfSize = halfSize;
}

bool Texture::HalfSize() {
    return *s_halfSize;
}

void Texture::SetRepeats(bool repeats) {
    m_repeats = repeats;
    m_isStale = true;
}

Bitmap Texture::ReadPixels() const {
    if (!m_readFile) return m_pixels;
    if (std::optional<Bitmap> pixels = Bitmap::Decode(m_readFile())) return std::move(*pixels);
    Log::Error("The picture of texture \"" + m_name + "\" cannot be read");
    return Bitmap({1, 1});
}

void Texture::SetPixels(Bitmap pixels) {
    m_readFile = nullptr;
    m_size = pixels.Size();
    m_pixels = std::move(pixels);
    m_isStale = true;
}

Bitmap& Texture::EditPixels() {
    if (m_readFile) SetPixels(ReadPixels());
    m_isStale = true;
    return m_pixels;
}

unsigned Texture::DeviceTexture() const {
    if (m_handle && !m_isStale) return m_handle.Id();
    if (!m_handle) m_handle.Create();
    m_isStale = false;

    const bool isFromFile = m_readFile != nullptr;
    Bitmap pixels = ReadPixels();
    pixels.Premultiply();
    if (isFromFile && HalfSize()) pixels = pixels.Resized(glm::max(pixels.Size() / 2, Vector2Int(1)));
    BindWithSampling(isFromFile);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.Width(), pixels.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.Row(0));
    if (isFromFile) glGenerateMipmap(GL_TEXTURE_2D);
    return m_handle.Id();
}

void Texture::BindWithSampling(bool hasSmallerLevels) const {
    const GLint wrap = m_repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glBindTexture(GL_TEXTURE_2D, m_handle.Id());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, hasSmallerLevels ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, DeepestAtlasLevel);
}
