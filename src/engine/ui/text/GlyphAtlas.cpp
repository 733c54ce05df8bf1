/*
 * Draws a glyph when it is first asked for, packs it into shelves on the newest page and remembers
 * where it lies. Get looks up the entry, and on a miss Add has Reserve find room and copies the
 * pixels there.
 */
#include "engine/ui/text/GlyphAtlas.h"

#include "engine/base/PerRun.h"
#include "engine/render/CoverageTexture.h"
#include "engine/ui/text/FontFace.h"

#include <algorithm>

namespace {

constexpr int PageSize = 1024;
// Clear pixels round each glyph, which its quad includes so that the edges filter smoothly.
constexpr int Margin = 1;

PerRun<GlyphAtlas> s_atlas;

void CopyCoverage(const GlyphBitmap& glyph, CoverageTexture& page, Vector2Int corner) {
    uint8_t* rows = page.EditRows(corner.y, glyph.height);
    for (int y = 0; y < glyph.height; ++y) {
        // The glyph's top row comes first but the page's rows run upwards, so row 0 of a glyph 10
        // high goes 9 rows above the corner.
        uint8_t* row = rows + static_cast<size_t>(glyph.height - 1 - y) * static_cast<size_t>(page.Width());
        std::copy_n(glyph.coverage.begin() + y * glyph.width, glyph.width, row + corner.x);
    }
}

} // namespace

GlyphAtlas& GlyphAtlas::Current() {
    return *s_atlas;
}

GlyphAtlas::GlyphAtlas() = default;

GlyphAtlas::~GlyphAtlas() = default;

const GlyphAtlas::Entry& GlyphAtlas::Get(const FontFace& face, uint32_t glyph, int pixelSize, float grow) {
    // A map's entries stay in place as it grows, so returned references stay valid. Glyphs that
    // came out empty are remembered too.
    const auto [entry, isNew] = m_entries.try_emplace({face.Id(), glyph, pixelSize, grow});
    if (isNew) {
        entry->second = Add(face.Rasterize(glyph, pixelSize, grow * float(pixelSize)), pixelSize);
    }
    return entry->second;
}

GlyphAtlas::Entry GlyphAtlas::Add(const GlyphBitmap& bitmap, int pixelSize) {
    const Vector2Int size = Vector2Int(bitmap.width, bitmap.height) + 2 * Margin;
    if (bitmap.coverage.empty() || size.x > PageSize || size.y > PageSize) {
        return {};
    }
    const Vector2Int corner = Reserve(size);
    CopyCoverage(bitmap, *m_pages.back(), corner + Margin);

    // The quad's lower left corner: with a top of 30 and a height of 40 it lies 11 pixels below
    // the baseline.
    const Vector2 fromPen(bitmap.left - Margin, bitmap.top - bitmap.height - Margin);
    return {m_pages.back().get(),
            Rect::FromMinMax(Vector2(corner) / float(PageSize), Vector2(corner + size) / float(PageSize)),
            Rect::FromMinMax(fromPen / float(pixelSize), (fromPen + Vector2(size)) / float(pixelSize))};
}

Vector2Int GlyphAtlas::Reserve(Vector2Int size) {
    // At x 1000 a glyph 30 wide does not fit into 1024, so a new shelf starts beyond the tallest
    // glyph of the last.
    if (m_cursor.x + size.x > PageSize) {
        m_cursor = {0, m_cursor.y + std::exchange(m_shelfHeight, 0)};
    }
    if (m_pages.empty() || m_cursor.y + size.y > PageSize) {
        m_pages.push_back(std::make_unique<CoverageTexture>(Vector2Int(PageSize), "glyphs"));
        m_cursor = Vector2Int(0);
        m_shelfHeight = 0;
    }
    m_shelfHeight = std::max(m_shelfHeight, size.y);
    return std::exchange(m_cursor, m_cursor + Vector2Int(size.x, 0));
}
