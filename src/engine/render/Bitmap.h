#pragma once

#include "engine/base/Color.h"
#include "engine/base/Vector.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A picture in memory: four bytes a pixel (red, green, blue, straight alpha).
// Pixel (0, 0) is the lower left one, and the rows are stored from the bottom up.
class Bitmap {
public:
    static constexpr int BytesPerPixel = 4;

    Bitmap() = default;
    explicit Bitmap(Vector2Int size, Color fill = Color::Clear);

    // Reads a PNG or JPEG file's bytes; nothing when they are not a picture.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    std::string EncodePng() const;
    std::string EncodeJpeg(int quality = 75) const;

    Vector2Int Size() const { return m_size; }
    int Width() const { return m_size.x; }
    int Height() const { return m_size.y; }
    bool IsEmpty() const { return m_bytes.empty(); }

    // Reading outside the picture gives the nearest edge pixel; writing there does nothing.
    Color Pixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    // The colour at (u, v), both from 0 to 1, blended from the four nearest pixels.
    Color Sample(float u, float v) const;
    Bitmap Resized(Vector2Int size) const;

    uint8_t* Row(int y) { return m_bytes.data() + RowOffset(y); }
    const uint8_t* Row(int y) const { return m_bytes.data() + RowOffset(y); }

    // Convert between straight alpha and the premultiplied form that the graphics device holds.
    void Premultiply();
    void Unpremultiply();

private:
    size_t RowOffset(int y) const { return static_cast<size_t>(y) * m_size.x * BytesPerPixel; }

    Vector2Int m_size{0, 0};
    std::vector<uint8_t> m_bytes;
};
