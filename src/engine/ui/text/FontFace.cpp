/*
 * Opens one font in both FreeType and HarfBuzz over the same bytes. FreeType tells which
 * characters exist and draws glyphs, HarfBuzz shapes text, and the glyph ids from Shape are the
 * ones that Rasterize takes. Shape answers in ems, so its result fits any pixel size. Rasterize
 * sets the size and loads the glyph in the one FreeType face, so calls on the same object must not
 * overlap.
 */
#include "engine/ui/text/FontFace.h"

#include <algorithm>
#include <atomic>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include <hb.h>

namespace {

constexpr float FixedPointOne = 64.0f;

GlyphBitmap CopyBitmap(const FT_BitmapGlyphRec& glyph) {
    GlyphBitmap result{int(glyph.bitmap.width), int(glyph.bitmap.rows), glyph.left, glyph.top, {}};
    result.coverage.reserve(size_t(result.width) * size_t(result.height));
    for (int y = 0; y < result.height; ++y) {
        // FreeType may pad its rows, so the step between them is the pitch and not the width.
        const uint8_t* row = glyph.bitmap.buffer + ptrdiff_t(y) * glyph.bitmap.pitch;
        result.coverage.insert(result.coverage.end(), row, row + result.width);
    }
    return result;
}

void Grow(FT_Library library, FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0) {
        return;
    }
    FT_Stroker_Set(stroker, FT_Fixed(pixels * FixedPointOne), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Replaces the glyph by its outer border alone, which fills as a solid, wider shape and not as
    // a ring.
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

} // namespace

struct FontFace::Handles {
    // Neither library copies the bytes. As a member they are released after the destructor's body
    // has closed both.
    std::shared_ptr<const std::string_view> bytes;
    uint32_t id = 0;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    hb_font_t* shaper = nullptr;

    ~Handles() {
        hb_font_destroy(shaper);
        if (library) {
            FT_Done_FreeType(library);
        }
    }
};

FontFace::FontFace() : m_handles(std::make_unique<Handles>()) {}

FontFace::~FontFace() = default;

std::shared_ptr<FontFace> FontFace::FromBytes(std::string bytes) {
    struct Owned {
        std::string bytes;
        std::string_view view;
    };
    const auto owned = std::make_shared<Owned>();
    owned->bytes = std::move(bytes);
    // Taken after the move, since a short string may keep its characters inside the string object
    // itself.
    owned->view = owned->bytes;
    // Shares ownership of the whole struct while pointing at its view.
    return FromBytes(std::shared_ptr<const std::string_view>(owned, &owned->view));
}

std::shared_ptr<FontFace> FontFace::FromBytes(std::shared_ptr<const std::string_view> bytes) {
    static std::atomic<uint32_t> lastId = 0;

    std::shared_ptr<FontFace> result(new FontFace);
    Handles& handles = *result->m_handles;
    handles.bytes = std::move(bytes);
    handles.id = ++lastId;

    const std::string_view data = handles.bytes ? *handles.bytes : std::string_view();
    // Empty or null bytes fail here too, and whatever was opened by then is freed along with the
    // result.
    if (FT_Init_FreeType(&handles.library) != 0 ||
        FT_New_Memory_Face(handles.library, reinterpret_cast<const FT_Byte*>(data.data()), FT_Long(data.size()), 0,
                           &handles.face) != 0 ||
        !FT_IS_SCALABLE(handles.face)) {
        return nullptr;
    }

    hb_blob_t* blob = hb_blob_create(data.data(), unsigned(data.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* face = hb_face_create(blob, 0);
    handles.shaper = hb_font_create(face);
    // The font holds the face and the face holds the blob, so only these first references are
    // given up.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return result;
}

uint32_t FontFace::Id() const {
    return m_handles->id;
}

bool FontFace::Has(char32_t character) const {
    return FT_Get_Char_Index(m_handles->face, character) != 0;
}

std::vector<FaceGlyph> FontFace::Shape(std::u32string_view text, int start, int end, bool rightToLeft) const {
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    // Passing the whole text lets letters join across the run's edges, and makes the clusters
    // indices into the whole text.
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const uint32_t*>(text.data()), int(text.size()), unsigned(start),
                        end - start);
    hb_buffer_set_direction(buffer.get(), rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
    // Fills in only what is still unset, here the script.
    hb_buffer_guess_segment_properties(buffer.get());

    // Optional ligatures would merge letters that colour tags, carets and bent titles treat one by one.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    // Right-to-left text passes no features and so keeps its ligatures.
    hb_shape(m_handles->shaper, buffer.get(), &noLigatures, rightToLeft ? 0 : 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    // HarfBuzz's default scale is the font's own units: at 2048 to the em, an advance of 1024
    // becomes 0.5.
    const float toEms = 1.0f / float(m_handles->face->units_per_EM);

    std::vector<FaceGlyph> glyphs;
    glyphs.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        const Vector2 offset(positions[i].x_offset, positions[i].y_offset);
        glyphs.push_back(
            {infos[i].codepoint, int(infos[i].cluster), float(positions[i].x_advance) * toEms, offset * toEms});
    }
    if (rightToLeft) {
        // HarfBuzz returns a right-to-left run in visual order, from left to right.
        std::ranges::reverse(glyphs);
    }
    return glyphs;
}

GlyphBitmap FontFace::Rasterize(uint32_t glyph, int pixelSize, float grow) const {
    FT_Face face = m_handles->face;
    FT_Glyph shape = nullptr;
    if (FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixelSize)) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &shape) != 0) {
        return {};
    }
    if (grow > 0) {
        Grow(m_handles->library, shape, grow);
    }

    GlyphBitmap result;
    // On success the outline is freed and the handle becomes the bitmap glyph; on failure it is
    // still the outline. The one release below fits both.
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        result = CopyBitmap(*reinterpret_cast<FT_BitmapGlyph>(shape));
    }
    FT_Done_Glyph(shape);
    return result;
}
