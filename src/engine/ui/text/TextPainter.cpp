/*
 * Paints a placed text in coats, each a full pass over the glyphs, so that no letter's outline
 * covers its neighbour's face. Paint chooses the coats, PaintGlyph picks the picture and rules for
 * one glyph, and AddQuad alone turns ems into positions in the box. A coat without a colour is the
 * one for the faces, where tag colours and sprites show.
 */
#include "engine/ui/text/TextPainter.h"

#include "engine/base/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Extent.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/text/GlyphAtlas.h"

namespace {

// Glyphs fall between pixels, so they are rasterised finer than they are shown.
constexpr float Oversampling = 1.5f;
// Raster sizes come in steps, or a label that grows would fill the atlas with every size on its way.
constexpr float SizeStepsPerOctave = 3;
constexpr float SmallestRaster = 8;
constexpr float LargestRaster = 256;

// How far a point leans to the right for each em above the baseline.
constexpr float ItalicSlant = 0.2f;
constexpr float RuleThickness = 0.07f;
// Both heights are in ems from the baseline.
constexpr float UnderlineHeight = -0.17f;
constexpr float StrikeHeight = 0.3f;
// A fraction of the text's width.
constexpr float ShineHalfWidth = 0.2f;
constexpr Rect WholeTexture{0, 0, 1, 1};

// 20 shown pixels ask for 30, which lies nearest to the step at 32. Clamping comes first, so the
// logarithm never sees zero.
int RasterSize(float shownPixels) {
    const float wanted = Math::Clamp(shownPixels * Oversampling, SmallestRaster, LargestRaster);
    return Math::RoundToInt(std::exp2(std::round(std::log2(wanted) * SizeStepsPerOctave) / SizeStepsPerOctave));
}

// The part of the sprite that has pixels, in ems from the pen.
Rect SpriteBox(const Sprite& sprite, float advance) {
    // The sprite's whole layout, with its empty margins, is scaled to the sprite height and
    // centred on a capital's middle. Only then is it cut down to the content.
    const SpriteLayout& layout = sprite.Layout();
    const float scale = ShapedText::SpriteHeight / layout.size.y;
    const Vector2 corner = Vector2(advance / 2, TextLayout::MiddleHeight) - layout.size * scale / 2.f;
    return Rect::FromMinMax(corner + layout.content.Min() * scale, corner + layout.content.Max() * scale);
}

} // namespace

// The label's alpha is multiplied into the shadow and the outline, so all coats fade together.
void TextPainter::Paint() const {
    const Color fade = Color::White.WithAlpha(color.a);
    // The shadow is grown by the outline's width to match the outlined shape.
    if (style.shadow != Vector2(0)) {
        PaintCoat({style.shadowColor * fade, style.outline, style.shadow, std::nullopt});
    }
    if (style.outline > 0) {
        PaintCoat({style.outlineColor * fade, style.outline, Vector2(0), shine.outline});
    }
    PaintCoat({std::nullopt, 0, Vector2(0), shine.face});
}

void TextPainter::PaintCoat(const Coat& coat) const {
    for (size_t index = 0; index < layout.glyphs.size(); ++index) {
        PaintGlyph(index, coat);
    }
}

void TextPainter::PaintGlyph(size_t index, const Coat& coat) const {
    const PlacedGlyph& glyph = layout.glyphs[index];
    const ShapedGlyph& shaped = glyph.shaped;
    const CharacterStyle& tags = text.text.styles[shaped.character];
    // A tag replaces the label's colour but is still faded by its alpha.
    const Color faceColor = tags.color ? tags.color->WithAlpha(tags.color->a * color.a) : color;
    const Color coatColor = coat.color.value_or(faceColor);

    if (shaped.face) {
        const GlyphAtlas::Entry& entry =
            GlyphAtlas::Current().Get(*shaped.face, shaped.id, RasterSize(glyph.size * pixelsPerUnit), coat.grow);
        if (entry.page) {
            AddQuad(index, entry.page, entry.box.Moved(shaped.offset), entry.uv, coatColor, coat);
        }
    } else if (tags.sprite >= 0 && sprites[tags.sprite] && !coat.color) {
        // Sprites are painted in the face coat alone, so they have neither shadow nor outline.
        const Sprite& sprite = *sprites[tags.sprite];
        AddQuad(index, sprite.GetTexture(), SpriteBox(sprite, shaped.advance), sprite.Uv(),
                Color::White.WithAlpha(color.a), coat);
    }

    // Outside the branches above, so that a rule also runs on under spaces and sprites.
    if (tags.underline) {
        AddQuad(index, nullptr, {0, UnderlineHeight, shaped.advance, RuleThickness}, WholeTexture, coatColor, coat);
    }
    if (tags.strike) {
        AddQuad(index, nullptr, {0, StrikeHeight, shaped.advance, RuleThickness}, WholeTexture, coatColor, coat);
    }
}

void TextPainter::AddQuad(size_t index, const Texture* texture, const Rect& ems, const Rect& uv, Color quadColor,
                          const Coat& coat) const {
    const PlacedGlyph& glyph = layout.glyphs[index];
    const float slant = glyph.shaped.face && text.text.styles[glyph.shaped.character].italic ? ItalicSlant : 0;
    // There may be fewer poses than glyphs, and the rest take the default pose.
    const GlyphPose pose = index < poses.size() ? poses[index] : GlyphPose();
    const Vector2 middle(glyph.Width() / 2, 0);
    const Vector2 origin = glyph.pen + middle + pose.offset + coat.offset * glyph.size;

    const std::array<Vector2, 4> corners = CornersOf(ems);
    const std::array<Vector2, 4> uvs = CornersOf(uv);
    std::array<Vertex, 4> quad;
    for (size_t i = 0; i < quad.size(); ++i) {
        // Measured from the middle of the advance on the baseline, the point about which a pose
        // turns the glyph.
        const Vector2 fromMiddle = Vector2(corners[i].x + corners[i].y * slant, corners[i].y) * glyph.size - middle;
        const Vector2 inBox = origin + (pose.angle == 0 ? fromMiddle : Math::Rotate(fromMiddle, pose.angle));
        // The last value is the corner's place as a fraction of the box, whose sides count as at
        // least 1 to avoid dividing by zero.
        quad[i] = {box.Min() + inBox, uvs[i], quadColor, inBox / glm::max(box.Size(), Vector2(1))};
        if (coat.shine) {
            // White at the band's centre, the quad's own colour at its edge. In a text 100 wide, a
            // shine of 0.1 puts the centre 10 left of the box's middle, and a corner at the middle
            // is mixed half and half.
            const float distance = std::abs((inBox.x - box.width / 2) / std::max(layout.size.x, 1.f) + *coat.shine);
            quad[i].color = Color::Lerp(Color::White.WithAlpha(quadColor.a), quadColor, distance / ShineHalfWidth);
        }
    }
    list.AddQuad(texture, quad);
}
