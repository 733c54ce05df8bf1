/*
 * Turns a label's text and style into placed glyphs, answers questions about them and hands them
 * to the painter. The work has two cached steps: Shaped parses and shapes the text, and Placed
 * lays those glyphs out in the current rectangle. Both results live in m_cache. Changes of text,
 * font, style or direction drop the cache through Reshape, while size, wrapping and alignment are
 * noticed when Placed compares boxes. Poses and shine take part in neither step and are read while
 * drawing. Link, caret and glyph box queries read the placed glyphs, so they may shape and place
 * the text first.
 */
#include "engine/ui/text/Label.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/PlayerText.h"
#include "engine/base/Utf8.h"
#include "engine/reflect/Describe.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/FontFace.h"
#include "engine/ui/text/TextPainter.h"

namespace {

// The smallest size as a share of the full one when none is set: a label of size 40 may shrink to
// 20.
constexpr float DefaultShrink = 0.5f;

// The letters of a text that none of the faces has, each once; spaces, controls, joiners, selectors and the marks of
// writing direction are no letters.
std::u32string MissingLetters(const StyledText& text, const FaceList& faces) {
    std::u32string missing;
    for (size_t index = 0; index < text.characters.size(); ++index) {
        const char32_t letter = text.characters[index];
        const bool isLetter = letter > U' ' && (letter < 0x200B || letter > 0x200F) &&
                              (letter < 0xFE00 || letter > 0xFE0F) && !PlayerText::IsDirectionControl(letter);
        // A character with a sprite needs no face. That is known only once ResolveSprites has
        // filled in the styles, so this has to run after it.
        if (!isLetter || text.styles[index].sprite >= 0 || missing.find(letter) != std::u32string::npos) continue;
        if (std::ranges::none_of(faces, [letter](const auto& face) { return face->Has(letter); })) missing += letter;
    }
    return missing;
}

// The label's own set wins over the asset library. An unknown sprite gives null, which callers
// must keep as an entry.
Ref<Sprite> SpriteFor(const InlineSpriteTag& tag, const InlineSprites* set) {
    const std::string key = tag.Key();
    Ref<Sprite> sprite = set ? set->Find(key) : nullptr;
    if (!sprite) {
        sprite = AssetLibrary::Find<Sprite>(key);
    }
    if (!sprite) {
        Log::Warning("A text asks for the unknown sprite " + key);
    }
    return sprite;
}

// The sprites of the tags, followed by those of the characters that the set has pictures for.
std::vector<Ref<Sprite>> ResolveSprites(StyledText& text, const InlineSprites* set) {
    // The tags come first, one entry each and null ones included, because the parser has already
    // stored each tag's position in its character's style. Characters with pictures are numbered
    // after them: with two tags, the first such character gets sprite 2.
    std::vector<Ref<Sprite>> sprites;
    for (const InlineSpriteTag& tag : text.sprites) {
        sprites.push_back(SpriteFor(tag, set));
    }
    for (size_t i = 0; set && i < text.characters.size(); ++i) {
        if (const Ref<Sprite> sprite = set->FindByCodePoint(text.characters[i])) {
            text.styles[i].sprite = int(sprites.size());
            sprites.push_back(sprite);
        }
    }
    return sprites;
}

// The side where reading of the glyph begins. Odd levels run from right to left, so there it is
// the right side.
Vector2 LeadingEdge(const PlacedGlyph& glyph) {
    return glyph.pen + Vector2(glyph.shaped.level % 2 == 1 ? glyph.Width() : 0, 0);
}

Vector2 TrailingEdge(const PlacedGlyph& glyph) {
    return glyph.pen + Vector2(glyph.shaped.level % 2 == 1 ? 0 : glyph.Width(), 0);
}

} // namespace

// What shaping and placing leave behind for later calls. It is valid while the font generation
// matches, and the layout only while the box does too.
struct Label::Cache {
    ShapedText text;
    std::vector<Ref<Sprite>> sprites;
    int fontGeneration = 0;
    // Empty until the first placement, so a newly shaped text is always placed once.
    std::optional<TextBox> box;
    TextLayout layout;
};

DESCRIBE(Label) {
    FIELDS(m_text);
    FIELD(m_style).Names("text style");
    FIELDS(m_align, m_size, m_lineHeight, m_outline, m_outlineColor, m_shadow, m_minSize, m_maxWidth, m_wrap, m_rich,
           m_rightToLeft);
    OPTIONAL_FIELDS(m_font, m_sprites);
    METHODS(SetText);
}

DESCRIBE(RichText) {}

Label::Label() : m_style(TextStyles::DefaultStyle) {
    SetTakesHits(false);
}

// Defined here because the unique_ptr needs the whole of Cache to destroy it, and the header only
// declares that type.
Label::~Label() = default;

// Setting the same text again keeps the cache and asks for no layout or repaint.
void Label::SetText(std::string text) {
    if (text != m_text) {
        m_text = std::move(text);
        Reshape();
    }
}

std::string Label::ShownText() const {
    // Bytes that are no UTF-8 show as the replacement character, here as on screen.
    return m_rich ? Markup::Strip(m_text) : Utf8::Encode(Utf8::Decode(m_text));
}

void Label::SetRich(bool rich) {
    if (std::exchange(m_rich, rich) != rich) {
        Reshape();
    }
}

void Label::SetStyle(std::string name) {
    m_style = std::move(name);
    Reshape();
}

Ref<Font> Label::GetFont() const {
    return Style().font;
}

void Label::SetFont(Ref<Font> font) {
    m_font = std::move(font);
    Reshape();
}

float Label::FontSize() const {
    return Style().size;
}

// The shaped glyphs stay valid, since their advances are fractions of the font size. Only the
// layout is renewed, as the new size makes Box differ.
void Label::SetFontSize(float size) {
    m_size = size;
    InvalidateLayout();
    Canvas::Repaint();
}

Ref<InlineSprites> Label::Sprites() const {
    return m_sprites ? m_sprites : TextStyles::Current().Sprites();
}

void Label::SetRightToLeft(bool rightToLeft) {
    if (std::exchange(m_rightToLeft, rightToLeft) != rightToLeft) {
        Reshape();
    }
}

void Label::SetWraps(bool wraps) {
    m_wrap = wraps;
    InvalidateLayout();
    Canvas::Repaint();
}

// No cache is dropped here: the alignment is part of the TextBox, so Placed lays the text out
// again when it is next asked.
void Label::SetAlignment(Align alignment) {
    m_align = alignment;
    Canvas::Repaint();
}

void Label::SetGlyphPoses(std::vector<GlyphPose> poses) {
    m_poses = std::move(poses);
    Canvas::Repaint();
}

void Label::SetShine(const TextShine& shine) {
    m_shine = shine;
    Canvas::Repaint();
}

float Label::PreferredWidth() const {
    return Measure(TextBox::Unbounded).x;
}

// A rectangle that takes its width from the text has no width of its own to wrap at, so the
// maximum width stands in for it, or no bound when that is unset.
float Label::PreferredHeight() const {
    return Measure(GetRect()->FitsContent(0) ? m_maxWidth.value_or(TextBox::Unbounded) : GetRect()->Width()).y;
}

float Label::ShownFontSize() const {
    return Placed().fontSize;
}

int Label::LineCount() const {
    return Placed().lineCount;
}

bool Label::Fits() const {
    return Placed().fits;
}

std::optional<std::string> Label::LinkAt(Vector2 screenPoint) const {
    // Glyph positions count from the rectangle's minimum corner, so the point is brought into the
    // same terms.
    const Vector2 point = GetRect()->ScreenToLocal(screenPoint) - GetRect()->LocalRect().Min();
    const StyledText& text = Shaped().text.text;
    const float lineHeight = Style().lineHeight;
    for (const PlacedGlyph& glyph : Placed().glyphs) {
        const int link = text.styles[glyph.shaped.character].link;
        // The area that reacts is as wide as the glyph's advance and one line high, centred on the
        // middle of the letter rather than on its baseline. A glyph of size 20 at line height 1.2
        // reacts over a height of 24.
        const Vector2 middle = glyph.pen + Vector2(glyph.Width() / 2, glyph.size * TextLayout::MiddleHeight);
        if (link >= 0 && Rect::FromCenter(middle, {glyph.Width(), glyph.size * lineHeight}).Contains(point)) {
            return text.links[link];
        }
    }
    return std::nullopt;
}

// Takes the leading edge of the glyph for the character at the caret. Without one, it starts from
// the trailing edge of the nearest earlier character, and without that, from where the alignment
// puts an empty line.
Vector2 Label::CaretPosition(int caret) const {
    const Rect rect = GetRect()->LocalRect();
    const PlacedGlyph* before = nullptr;
    for (const PlacedGlyph& glyph : Placed().glyphs) {
        if (glyph.shaped.character == caret) {
            return rect.Min() + LeadingEdge(glyph);
        }
        // Glyphs lie in the order they are seen, which differs from reading order in mixed text,
        // so the highest character index is sought instead of the last glyph.
        if (glyph.shaped.character < caret && (!before || glyph.shaped.character > before->shaped.character)) {
            before = &glyph;
        }
    }
    if (!before) {
        const float size = FontSize();
        // Half a line is added or taken so that the line lies inside the rectangle. At size 20,
        // line height 1.2 and an alignment y of 0 this adds 12, at 0.5 nothing, and at 1 it takes
        // 12 away.
        const float middle = rect.PointAt(m_align.Fraction()).y + size * Style().lineHeight * (0.5f - m_align.y);
        return {rect.PointAt(m_align.Fraction()).x, middle - size * TextLayout::MiddleHeight};
    }

    // Spaces at the end of a line are not placed, but the caret passes over them.
    Vector2 position = rect.Min() + TrailingEdge(*before);
    for (const ShapedGlyph& glyph : Shaped().text.glyphs) {
        if (glyph.character > before->shaped.character && glyph.character < caret) {
            // Advances are per unit of font size. Two spaces of 0.25 after a glyph of size 40 move
            // the caret by 20, to the left where the text runs from the right.
            position.x += glyph.advance * before->size * (glyph.level % 2 == 1 ? -1.f : 1.f);
        }
    }
    return position;
}

// Tries each caret from 0 to the text's length, both included, and keeps the earliest of equally
// near ones. An empty text gives 0.
int Label::CaretAt(Vector2 localPoint) const {
    // Carets are measured at their foot on the baseline, so the point is lowered by the height of
    // a letter's middle. Pointing at the middle of a letter then counts as no vertical distance.
    const Vector2 foot = localPoint - Vector2(0, ShownFontSize() * TextLayout::MiddleHeight);
    const int length = int(Shaped().text.text.characters.size());
    int nearest = 0;
    float nearestDistance = Math::Infinity;
    for (int caret = 0; caret <= length; ++caret) {
        const float distance = Math::Distance(CaretPosition(caret), foot);
        if (distance < nearestDistance) {
            nearest = caret;
            nearestDistance = distance;
        }
    }
    return nearest;
}

std::vector<Rect> Label::GlyphBoxes() const {
    const Vector2 corner = GetRect()->LocalRect().Min();
    std::vector<Rect> boxes;
    for (const PlacedGlyph& glyph : Placed().glyphs) {
        boxes.push_back(Rect{0, 0, glyph.Width(), glyph.size}.Moved(corner + glyph.pen));
    }
    return boxes;
}

Color Label::DefaultColor() const {
    return Style().color;
}

void Label::UpdateLayout() {
    RectTransform& rect = *GetRect();
    if (rect.FitsContent(0)) {
        const float limit = m_maxWidth.value_or(TextBox::Unbounded);
        const Vector2 size = Measure(limit);
        // The width never goes beyond the limit, even if the measured text does.
        rect.FitTo({std::min(size.x, limit), size.y});
    } else if (rect.FitsContent(1)) {
        rect.FitTo(Measure(rect.Width()));
    }
}

// A new width can change the line breaks, and with them the height that the text needs.
void Label::OnResized() {
    if (GetRect()->FitsContent(1)) {
        InvalidateLayout();
    }
}

void Label::AddGeometry(DrawList& list, Color color) {
    const Rect box = GetRect()->LocalRect();
    const TextStyle style = Style();
    // The box is widened by one font size on each side, so that a label just out of view is still
    // drawn where its glyphs reach beyond its rectangle.
    if (m_text.empty() || !list.Sees(box.Expanded(Vector2(style.size)))) {
        return;
    }
    // This has to come before m_cache is read below, since it is what creates or renews the cache.
    const TextLayout& layout = Placed();
    // The length of a transformed unit vector is the scale. A scale of 2 with pixels 0.5 units
    // large gives 4 pixels per unit.
    const float pixelsPerUnit = Math::Length(list.GetTransform().TransformVector(VectorUp)) / list.PixelSize();
    TextPainter{list, m_cache->text, layout, style, m_cache->sprites, m_poses, box, color, pixelsPerUnit, m_shine}
        .Paint();
}

// Starts from the named style on every call and lays the label's own settings over it, so a change
// to the shared style needs no copy here. The size is never below 1.
TextStyle Label::Style() const {
    TextStyle style = TextStyles::Current().Style(m_style);
    style.font = m_font ? m_font : style.font;
    style.size = std::max(m_size.value_or(style.size), 1.f);
    style.lineHeight = m_lineHeight.value_or(style.lineHeight);
    style.outline = m_outline.value_or(style.outline);
    style.outlineColor = m_outlineColor.value_or(style.outlineColor);
    style.shadow = m_shadow.value_or(style.shadow);
    return style;
}

TextBox Label::Box() const {
    const TextStyle style = Style();
    const float minSize = m_minSize.value_or(style.size * DefaultShrink);
    return {GetRect()->Size(), style.size, minSize, style.lineHeight, m_align.Fraction(), m_wrap};
}

// Shapes the text again only when there is no cache or the fonts have changed since. The returned
// reference lasts until the next reshaping.
const Label::Cache& Label::Shaped() const {
    if (m_cache && m_cache->fontGeneration == Font::Generation()) {
        return *m_cache;
    }
    ++Layout::Work().shapings;
    StyledText text = m_rich ? Markup::Parse(m_text) : Markup::Plain(m_text);
    const Ref<Font> font = GetFont();

    auto cache = std::make_unique<Cache>();
    cache->fontGeneration = Font::Generation();
    cache->sprites = ResolveSprites(text, Sprites());
    ShapingOptions options{font->AllFaces(), font->Bold() ? font->Bold()->AllFaces() : FaceList(), m_rightToLeft, {}};
    for (const Ref<Sprite>& sprite : cache->sprites) {
        // Width over height, so a picture of 64 by 32 gives 2. A missing sprite gives 0 but keeps
        // its entry, so later indices still match.
        options.spriteAspects.push_back(sprite ? sprite->PixelSize().x / sprite->PixelSize().y : 0);
    }
    // Must come before the next line, which moves both the text and the faces away.
    const std::u32string missing = MissingLetters(text, options.faces);
    cache->text = ShapedText::Shape(std::move(text), std::move(options));
    m_cache = std::move(cache);
    if (missing.empty()) return *m_cache;

    // Told last, and fonts that come at once are used at once; a letter is sought only once, so this ends.
    Font::ReportMissingLetters(missing);
    if (m_cache->fontGeneration != Font::Generation()) return Shaped();
    // Those still on their way keep their place unseen rather than show as boxes.
    for (ShapedGlyph& glyph : m_cache->text.glyphs) {
        // Glyph 0 is the font's box for a missing letter. Without a face it is not drawn, but its
        // advance stays.
        if (glyph.face && glyph.id == 0 && Font::IsBeingSought(m_cache->text.text.characters[glyph.character])) {
            glyph.face = nullptr;
        }
    }
    return *m_cache;
}

// Shapes first, because a new cache has no box and so forces a placement. Calls with an unchanged
// box return the stored layout.
const TextLayout& Label::Placed() const {
    const ShapedText& text = Shaped().text;
    if (const TextBox box = Box(); m_cache->box != box) {
        ++Layout::Work().textPlacements;
        m_cache->box = box;
        m_cache->layout = TextLayout::Place(text, box);
    }
    return m_cache->layout;
}

// Measures at the given width without touching the stored layout, so that asking for a preferred
// size does not disturb what is shown.
Vector2 Label::Measure(float width) const {
    TextBox box = Box();
    box.size.x = width;
    return TextLayout::Measure(Shaped().text, box);
}

void Label::Reshape() {
    m_cache.reset();
    InvalidateLayout();
    Canvas::Repaint();
}
