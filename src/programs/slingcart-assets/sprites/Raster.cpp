/*
 * Draws SVG documents into 32-bit pixels and lets them be measured, cut, pasted, cached and
 * written as PNG. The pixels stay in cairo's form, with alpha in the top byte and the colours
 * multiplied by it, and EncodePng converts a copy to the straight colours that PNG needs. The
 * opacity queries therefore look only at the top byte.
 */
#include "programs/slingcart-assets/sprites/Raster.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/Gzip.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include <librsvg/rsvg.h>
#include <png.h>

namespace {

constexpr int BytesPerPixel = sizeof(uint32_t);
constexpr int AlphaShift = 24;

using Svg = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;
using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

void ThrowIfSet(GError* error) {
    if (error) {
        // The message is copied first because freeing the error frees its text too.
        const std::string message = error->message;
        g_error_free(error);
        throw AssetError(message);
    }
}

Svg Parse(std::string_view document) {
    GError* error = nullptr;
    Svg svg(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
            g_object_unref);
    // After a failure the handle is null, which unique_ptr does not pass to its deleter.
    ThrowIfSet(error);
    return svg;
}

Surface SurfaceOver(const std::vector<uint32_t>& pixels, int width, int height) {
    // The surface borrows the pixels instead of copying them, so the vector must outlive it and
    // keep its size. Drawing writes through this pointer, despite the const parameter.
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(pixels.data()));
    return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, width, height, width * BytesPerPixel),
            cairo_surface_destroy};
}

uint32_t Unpremultiplied(uint32_t pixel) {
    const uint32_t alpha = pixel >> AlphaShift;
    // A fully transparent pixel has no colour to recover, and its alpha would be a divisor of 0.
    if (alpha == 0) return 0;
    uint32_t straight = alpha << AlphaShift;
    for (int shift = 0; shift < AlphaShift; shift += 8) {
        // Adding half of alpha rounds to the nearest value: a channel of 64 under alpha 128 gives
        // (16320 + 64) / 128 = 128. The cap keeps a channel larger than its alpha from spilling
        // into the next one.
        straight |= std::min(255u, ((pixel >> shift & 0xFF) * 255 + alpha / 2) / alpha) << shift;
    }
    return straight;
}

} // namespace

PixelBox PixelBox::Intersection(const PixelBox& other) const {
    const int left = std::max(x, other.x);
    const int top = std::max(y, other.y);
    // Boxes that do not overlap give a width or height of 0 or less. Spans of 0 to 10 and 20 to 30
    // give a left of 20 and a width of -10, so callers must check the sign.
    return {left, top, std::min(x + width, other.x + other.width) - left,
            std::min(y + height, other.y + other.height) - top};
}

Raster Raster::Draw(std::string_view document, int width, int height) {
    const Svg svg = Parse(document);
    Raster raster(width, height);
    const Surface surface = SurfaceOver(raster.m_pixels, width, height);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    GError* error = nullptr;
    cairo_t* context = cairo_create(surface.get());
    rsvg_handle_render_document(svg.get(), context, &viewport, &error);
    // The context is a bare pointer, so it is released before an error can throw. The flush makes
    // sure that the drawing has reached the pixels.
    cairo_destroy(context);
    cairo_surface_flush(surface.get());
    ThrowIfSet(error);
    return raster;
}

PixelBox Raster::Measure(std::string_view document) {
    const RsvgRectangle viewport{0, 0, 1, 1};
    RsvgRectangle ink{};
    GError* error = nullptr;
    rsvg_handle_get_geometry_for_layer(Parse(document).get(), nullptr, &viewport, &ink, nullptr, &error);
    ThrowIfSet(error);
    // The edges are rounded outwards so that no partly covered pixel is lost: ink from 1.2 to 3.5
    // gives a left of 1 and a width of 3. The left and top may be negative.
    const int left = static_cast<int>(std::floor(ink.x));
    const int top = static_cast<int>(std::floor(ink.y));
    return {left, top, static_cast<int>(std::ceil(ink.x + ink.width)) - left,
            static_cast<int>(std::ceil(ink.y + ink.height)) - top};
}

Raster Raster::Unpack(std::string_view packed, int width, int height) {
    Raster raster(width, height);
    const std::optional<std::string> bytes = Gzip::Decompress(packed);
    // The packed bytes carry no dimensions, so the caller must pass the ones that the picture was
    // packed with. The size check also keeps the copy below within both buffers.
    if (!bytes || bytes->size() != raster.m_pixels.size() * BytesPerPixel) {
        throw AssetError("a picture in the build cache is damaged; delete the cache folder");
    }
    std::memcpy(raster.m_pixels.data(), bytes->data(), bytes->size());
    return raster;
}

std::string Raster::Pack() const {
    const std::string_view bytes(reinterpret_cast<const char*>(m_pixels.data()), m_pixels.size() * BytesPerPixel);
    return Gzip::Compress(bytes, Gzip::Effort::Fast);
}

// The rows are not filtered: undoing that would be a third of what the game spends on loading a page.
std::string Raster::EncodePng() const {
    std::vector<uint32_t> straight(m_pixels.size());
    std::ranges::transform(m_pixels, straight.begin(), Unpremultiplied);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = m_width;
    image.height = m_height;
    // On a little-endian machine, a pixel with alpha in its top byte lies in memory as blue,
    // green, red, alpha.
    image.format = PNG_FORMAT_BGRA;
    image.flags = PNG_IMAGE_FLAG_FAST;

    // This is an upper bound, so one call is enough. That call sets the size to the bytes really
    // written, and the string is cut to it.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string png(size, '\0');
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, straight.data(), 0, nullptr)) {
        throw AssetError("cannot encode a PNG");
    }
    png.resize(size);
    png.shrink_to_fit();
    return png;
}

std::optional<PixelBox> Raster::VisibleBounds() const {
    // The bounds start inside out, so the first visible pixel sets all four. A bottom still at -1
    // means that there was none.
    int left = m_width;
    int right = -1;
    int top = m_height;
    int bottom = -1;
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            if (m_pixels[IndexOf(x, y)] >> AlphaShift != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
        }
    }
    if (bottom < 0) {
        return std::nullopt;
    }
    return PixelBox{left, top, right - left + 1, bottom - top + 1};
}

int Raster::OpaqueRowsAtBottom() const {
    constexpr uint32_t Opaque = 0xFF;
    int rows = 0;
    // Counting stops at the first row from the bottom with a pixel that is not fully opaque. An
    // entirely opaque picture gives its full height.
    for (int y = m_height - 1; y >= 0; --y, ++rows) {
        for (int x = 0; x < m_width; ++x) {
            if (m_pixels[IndexOf(x, y)] >> AlphaShift != Opaque) return rows;
        }
    }
    return rows;
}

std::optional<PixelBox> Raster::LargestOpaqueBox() const {
    constexpr uint32_t Opaque = 0xFF;
    // Row by row, how many opaque pixels stand in each column down to this row, and the largest box that rests on
    // the row, found with a stack of the columns whose heights still rise.
    std::vector<int> heights(static_cast<size_t>(m_width) + 1, 0);
    std::vector<int> rising;
    std::optional<PixelBox> largest;
    long best = 0;
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            int& height = heights[static_cast<size_t>(x)];
            height = m_pixels[IndexOf(x, y)] >> AlphaShift == Opaque ? height + 1 : 0;
        }
        rising.clear();
        // The extra column past the right edge always has height 0, so it empties the stack and
        // closes the boxes that reach that edge.
        for (int x = 0; x <= m_width; ++x) {
            // With heights 2, 3, 1, column 2 closes two boxes: column 1 gives 3 high by 1 wide,
            // then column 0 gives 2 high by 2 wide, an area of 4.
            while (!rising.empty() && heights[static_cast<size_t>(rising.back())] >= heights[static_cast<size_t>(x)]) {
                const int height = heights[static_cast<size_t>(rising.back())];
                rising.pop_back();
                // The column now on top of the stack is the nearest one to the left that is
                // shorter, so the box begins just after it.
                const int left = rising.empty() ? 0 : rising.back() + 1;
                const long area = static_cast<long>(height) * (x - left);
                // Among equal areas the first one found stays. An area of 0 never counts, so a
                // picture without opaque pixels gives no box.
                if (area > best) {
                    best = area;
                    largest = PixelBox{left, y - height + 1, x - left, height};
                }
            }
            rising.push_back(x);
        }
    }
    return largest;
}

Raster Raster::Cut(const PixelBox& box) const {
    Raster part(box.width, box.height);
    for (int y = 0; y < box.height; ++y) {
        // Where the box reaches outside the picture, the nearest edge pixel is repeated: columns
        // -2 and -1 both read column 0. The picture must have at least one pixel.
        const int fromY = std::clamp(box.y + y, 0, m_height - 1);
        for (int x = 0; x < box.width; ++x) {
            part.m_pixels[part.IndexOf(x, y)] = m_pixels[IndexOf(std::clamp(box.x + x, 0, m_width - 1), fromY)];
        }
    }
    return part;
}

void Raster::Paste(const Raster& part, int x, int y) {
    for (int row = 0; row < part.m_height; ++row) {
        // Pixels are replaced, not blended, so transparent ones overwrite as well. Unlike Cut,
        // this does not clamp, so the part must lie wholly inside the picture.
        std::copy_n(&part.m_pixels[part.IndexOf(0, row)], part.m_width, &m_pixels[IndexOf(x, y + row)]);
    }
}
