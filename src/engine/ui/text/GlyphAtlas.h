#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/base/Rect.h"

class FontFace;
class CoverageTexture;
class Texture;
struct GlyphBitmap;

// The glyphs that have been drawn in this run, white on clear. It gains a page whenever one is full.
class GlyphAtlas {
public:
    struct Entry {
        // Null for a glyph that shows nothing.
        const Texture* page = nullptr;
        Rect uv;
        // In ems from the pen.
        Rect box;
    };

    static GlyphAtlas& Current();

    GlyphAtlas();
    ~GlyphAtlas();

    // `grow` is an outline's width in ems.
    const Entry& Get(const FontFace& face, uint32_t glyph, int pixelSize, float grow);
    int PageCount() const { return int(m_pages.size()); }

private:
    using Key = std::tuple<uint32_t, uint32_t, int, float>;

    Entry Add(const GlyphBitmap& bitmap, int pixelSize);
    Vector2Int Reserve(Vector2Int size);

    std::map<Key, Entry> m_entries;
    std::vector<std::unique_ptr<CoverageTexture>> m_pages;
    Vector2Int m_cursor{0};
    int m_shelfHeight = 0;
};
