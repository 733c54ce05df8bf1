#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A rectangle of whole pixels, from the top left.
struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    PixelBox Expanded(int margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
    PixelBox Intersection(const PixelBox& other) const;
    bool operator==(const PixelBox&) const = default;
};

// A picture as the SVG library draws it: premultiplied ARGB words, the top row first.
class Raster {
public:
    Raster(int width, int height) : m_width(width), m_height(height), m_pixels(static_cast<size_t>(width) * height) {}

    // Draws an SVG document of that size in pixels.
    static Raster Draw(std::string_view document, int width, int height);
    // A box that holds everything the document draws, effects of filters aside.
    static PixelBox Measure(std::string_view document);

    // The form kept in the build cache.
    static Raster Unpack(std::string_view packed, int width, int height);
    std::string Pack() const;
    std::string EncodePng() const;

    PixelBox Bounds() const { return {0, 0, m_width, m_height}; }
    // The smallest box around the pixels that show; none when the picture is empty.
    std::optional<PixelBox> VisibleBounds() const;
    // How many of the lowest rows are opaque from edge to edge.
    int OpaqueRowsAtBottom() const;
    // The largest box of opaque pixels; none when no pixel is.
    std::optional<PixelBox> LargestOpaqueBox() const;

    // Where the box reaches past the picture, the edge pixels are repeated.
    Raster Cut(const PixelBox& box) const;
    void Paste(const Raster& part, int x, int y);

private:
    size_t IndexOf(int x, int y) const { return static_cast<size_t>(y) * m_width + x; }

    int m_width;
    int m_height;
    std::vector<uint32_t> m_pixels;
};
