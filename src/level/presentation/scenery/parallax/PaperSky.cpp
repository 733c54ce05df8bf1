#include "level/presentation/scenery/parallax/PaperSky.h"

#include "engine/reflect/Describe.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

DESCRIBE(PaperSky) {}

namespace {

// The device shades blocks of this many pixels a side, so the pieces meet between them.
constexpr float BlockPixels = 4;
// A piece spares the rasteriser's threads about half of the sky's work on each of its pixels, and costs the main
// thread, which the picture waits for, a draw call: below this many pixels that takes longer than the threads, working
// side by side, are spared.
constexpr float LeastPiecePixels = 200'000;
// For the sums' rounding: a row is given to a cheaper piece only this far above a reach.
constexpr float Margin = 0.01f;

// The lowest height in the world that a sheet of the shader can change the colour at, from the highest sheet down,
// and the keyword that leaves that sheet and those below it out.
struct Reach {
    float from;
    const char* keyword;
};

// As paper_sky.glsl lays its sheets: an edge at a height, a wave of an amplitude about it, and a shadow above it.
constexpr float Shadow = 0.09f;
constexpr std::array<Reach, 3> Reaches{{{9.9f + 0.35f + Shadow + Margin, "CLEAR_OF_HIGH"},
                                        {7.6f + 0.4f + Shadow + Margin, "CLEAR_OF_LOW"},
                                        {5.9f + 0.15f * 2 + Shadow + Margin, "CLEAR_OF_HORIZON"}}};

} // namespace

const std::vector<std::string>& PaperSky::KeywordsFor(size_t reach) {
    const Material* material = SharedMaterial().Get();
    if (m_keywordsOf != material) {
        for (size_t each = 0; each < m_keywords.size(); ++each) {
            m_keywords[each] = material->Keywords();
            m_keywords[each].emplace_back(Reaches[each].keyword);
            std::ranges::sort(m_keywords[each]);
        }
        m_keywordsOf = material;
    }
    return m_keywords[reach];
}

void PaperSky::Draw(DrawList& list) {
    const Ref<Material>& shared = SharedMaterial();
    if (IsBlank() || !shared || !Overrides().IsEmpty() || list.IsInInset()) {
        SpriteRenderer::Draw(list);
        return;
    }
    // The sky stands upright. From the top down, each piece leaves out the sheets that cannot reach it.
    const Rect bounds = Bounds();
    const Rect& view = list.View();
    const float pixel = list.PixelSize();
    const float bottom = std::max(bounds.y, view.y);
    const float block = BlockPixels * pixel;
    const float leastHeight = pixel > 0 ? LeastPiecePixels / (view.width / pixel) * pixel : 0;
    std::array<std::pair<size_t, float>, 3> pieces{};
    size_t count = 0;
    float pieceTop = std::min(bounds.YMax(), view.YMax());
    for (size_t reach = 0; reach < Reaches.size() && pixel > 0; ++reach) {
        // The lowest row of blocks wholly above the reach.
        const float from = std::max(bottom, view.y + std::ceil((Reaches[reach].from - view.y) / block) * block);
        if (pieceTop - from < leastHeight) continue;
        pieces[count++] = {reach, from};
        pieceTop = from;
    }
    if (count == 0) {
        SpriteRenderer::Draw(list);
        return;
    }
    // Each piece is the whole quad within a clip of its rows, so that every pixel is worked out from the same corners
    // as when the sky is painted whole.
    const Matrix own = list.GetTransform();
    float top = view.YMax();
    for (size_t piece = 0; piece <= count; ++piece) {
        const float from = piece < count ? pieces[piece].second : bottom;
        const Rect rows(view.x, from, view.width, top - from);
        top = from;
        list.SetTransform(Matrix());
        if (rows.height <= 0 || !list.Sees(rows)) continue;
        list.PushClip(rows);
        list.SetTransform(own);
        if (piece < count)
            list.SetMaterial(shared.Get(), nullptr, &KeywordsFor(pieces[piece].first));
        else
            list.SetMaterial(shared.Get());
        SpriteRenderer::Draw(list);
        list.SetTransform(Matrix());
        list.PopClip();
    }
    list.SetTransform(own);
    list.SetMaterial(shared.Get());
}
