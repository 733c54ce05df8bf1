#include "engine/render/Bitmap.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

uint8_t* SurfaceRow(const SDL_Surface& surface, int rowFromBottom) {
    return static_cast<uint8_t*>(surface.pixels) + static_cast<size_t>(surface.h - 1 - rowFromBottom) * surface.pitch;
}

size_t AppendToString(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
}

std::string Encode(const Bitmap& bitmap, const std::function<int(SDL_Surface*, SDL_RWops*)>& save) {
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, bitmap.Width(), bitmap.Height(), 32, SDL_PIXELFORMAT_RGBA32),
                    SDL_FreeSurface);
    if (!surface || bitmap.IsEmpty()) return {};
    for (int y = 0; y < bitmap.Height(); ++y)
        std::memcpy(SurfaceRow(*surface, y), bitmap.Row(y),
                    static_cast<size_t>(bitmap.Width()) * Bitmap::BytesPerPixel);

    std::string bytes;
    SDL_RWops stream{};
    stream.write = AppendToString;
    stream.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    stream.hidden.unknown.data1 = &bytes;
    return save(surface.get(), &stream) == 0 ? bytes : std::string();
}

} // namespace

Bitmap::Bitmap(Vector2Int size, Color fill) : m_size(std::max(size.x, 0), std::max(size.y, 0)) {
    m_bytes.resize(RowOffset(m_size.y));
    const auto pixel = fill.ToBytes();
    if (pixel == decltype(pixel){}) return;
    for (size_t i = 0; i < m_bytes.size(); i += BytesPerPixel)
        std::memcpy(&m_bytes[i], pixel.data(), BytesPerPixel);
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    const bool isPng = bytes.starts_with("\x89PNG");
    if (!isPng && !bytes.starts_with("\xFF\xD8")) return std::nullopt;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const Surface loaded(IMG_LoadTyped_RW(stream, 1, isPng ? "PNG" : "JPG"), SDL_FreeSurface);
    if (!loaded) return std::nullopt;
    const Surface surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!surface) return std::nullopt;

    Bitmap bitmap({surface->w, surface->h});
    for (int y = 0; y < surface->h; ++y)
        std::memcpy(bitmap.Row(y), SurfaceRow(*surface, y), static_cast<size_t>(surface->w) * BytesPerPixel);
    return bitmap;
}

std::string Bitmap::EncodePng() const {
    return Encode(*this, [](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SavePNG_RW(surface, stream, 0); });
}

std::string Bitmap::EncodeJpeg(int quality) const {
    return Encode(*this,
                  [=](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SaveJPG_RW(surface, stream, 0, quality); });
}

Color Bitmap::Pixel(int x, int y) const {
    if (IsEmpty()) return Color::Clear;
    const uint8_t* pixel = Row(std::clamp(y, 0, m_size.y - 1)) + std::clamp(x, 0, m_size.x - 1) * BytesPerPixel;
    return Color::FromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

void Bitmap::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= m_size.x || y >= m_size.y) return;
    std::memcpy(Row(y) + x * BytesPerPixel, color.ToBytes().data(), BytesPerPixel);
}

Color Bitmap::Sample(float u, float v) const {
    const float x = u * m_size.x - 0.5f;
    const float y = v * m_size.y - 0.5f;
    const int left = static_cast<int>(std::floor(x));
    const int bottom = static_cast<int>(std::floor(y));
    const Color lower = Color::Lerp(Pixel(left, bottom), Pixel(left + 1, bottom), x - left);
    const Color upper = Color::Lerp(Pixel(left, bottom + 1), Pixel(left + 1, bottom + 1), x - left);
    return Color::Lerp(lower, upper, y - bottom);
}

Bitmap Bitmap::Resized(Vector2Int size) const {
    Bitmap result(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x)
            result.SetPixel(x, y, Sample((x + 0.5f) / size.x, (y + 0.5f) / size.y));
    }
    return result;
}

void Bitmap::Premultiply() {
    static_assert(std::endian::native == std::endian::little);
    // Without a branch, so that the compiler can do several pixels at once.
    for (uint8_t *pixel = m_bytes.data(), *end = pixel + m_bytes.size(); pixel != end; pixel += BytesPerPixel) {
        uint32_t word;
        std::memcpy(&word, pixel, sizeof word);
        const uint32_t alpha = word >> 24;
        const auto scaled = [alpha](uint32_t twoChannels) {
            const uint32_t product = (twoChannels & 0x00FF00FF) * alpha + 0x00800080;
            return (product + (product >> 8 & 0x00FF00FF)) >> 8 & 0x00FF00FF;
        };
        word = alpha << 24 | (scaled(word >> 8) & 0xFF) << 8 | scaled(word);
        std::memcpy(pixel, &word, sizeof word);
    }
}

void Bitmap::Unpremultiply() {
    for (size_t i = 0; i < m_bytes.size(); i += BytesPerPixel) {
        const unsigned alpha = m_bytes[i + 3];
        for (size_t channel = i; alpha != 255 && alpha != 0 && channel < i + 3; ++channel)
            m_bytes[channel] = static_cast<uint8_t>(std::min(255u, (m_bytes[channel] * 255u + alpha / 2) / alpha));
    }
}
