/*
 * Cuts styled text into runs that can be shaped in one go and collects their glyphs. Shape splits
 * the text into paragraphs, ShapeParagraph finds writing directions with FriBidi and groups
 * neighbours with equal RunKeys, and ShapeRun asks the face for glyphs or makes faceless ones for
 * sprites and line breaks. Runs are appended in reading order and keep their level, which later
 * placement needs to order them on screen. Character indices count from the start of the whole
 * text, not of the paragraph.
 */
#include "engine/ui/text/ShapedText.h"

#include "engine/base/Utf8.h"

#include <algorithm>

#include <fribidi.h>
#include <hb.h>

namespace {

// Added to a sprite's advance, as a fraction of the font size.
constexpr float SpriteMargin = 0.1f;

// What must be the same for neighbouring characters to be shaped together.
struct RunKey {
    const FontFace* face = nullptr;
    hb_script_t script = HB_SCRIPT_COMMON;
    int8_t level = 0;

    bool operator==(const RunKey&) const = default;
};

// Western digits and the two Arabic-Indic sets.
bool IsDigit(char32_t character) {
    return (character >= U'0' && character <= U'9') || (character >= 0x0660 && character <= 0x0669) ||
           (character >= 0x06F0 && character <= 0x06F9);
}

// A plus or minus before a number is the number's sign, but the bidirectional algorithm leaves one that starts a
// number in a line read from the right outside it, so that "-1" showed as "1-" and "+3" as "3+". It reads with its
// number. A dash between two numbers ("3-5") already does.
void KeepSignsWithTheirNumbers(std::u32string_view paragraph, std::vector<FriBidiLevel>& levels) {
    for (size_t i = 0; i + 1 < paragraph.size(); ++i) {
        const char32_t sign = paragraph[i];
        if (sign != U'+' && sign != U'-' && sign != U'\u2212') continue;
        // After a letter or digit the character is a dash or an operator, and keeps its level.
        const bool starts = i == 0 || !(IsDigit(paragraph[i - 1]) || Utf8::IsLetterOrDigit(paragraph[i - 1]));
        if (starts && IsDigit(paragraph[i + 1]) && levels[i + 1] % 2 == 0) {
            // In a line read from the right, the "-" of "-1" has level 1 and the digit level 2.
            // Lifting the sign to 2 puts both in one left-to-right stretch.
            levels[i] = levels[i + 1];
        }
    }
}

std::vector<FriBidiLevel> EmbeddingLevels(std::u32string_view paragraph, bool rightToLeft) {
    const auto length = FriBidiStrIndex(paragraph.size());
    const auto* characters = reinterpret_cast<const FriBidiChar*>(paragraph.data());
    std::vector<FriBidiCharType> types(paragraph.size());
    std::vector<FriBidiBracketType> brackets(paragraph.size());
    std::vector<FriBidiLevel> levels(paragraph.size());

    fribidi_get_bidi_types(characters, length, types.data());
    fribidi_get_bracket_types(characters, length, types.data(), brackets.data());
    // With PAR_ON the first strong letter decides the paragraph's direction.
    FriBidiParType direction = rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_ON;
    // A result of 0 means failure. The paragraph is then treated as plain left-to-right text.
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data()) == 0) {
        std::ranges::fill(levels, 0);
    }
    KeepSignsWithTheirNumbers(paragraph, levels);
    return levels;
}

// The first face in the list that has the character wins. If none does, the first face is used and
// shows its glyph for missing letters. Null only when the list is empty.
const FontFace* FaceFor(char32_t character, const FaceList& faces) {
    const auto found = std::ranges::find_if(faces, [&](const auto& face) { return face->Has(character); });
    if (found != faces.end()) {
        return found->get();
    }
    return faces.empty() ? nullptr : faces.front().get();
}

RunKey KeyOf(const ShapedText& shaped, int index, int8_t level, const RunKey& previous) {
    const char32_t character = shaped.text.characters[index];
    const CharacterStyle& style = shaped.text.styles[index];
    if (style.sprite >= 0 || character == U'\n') {
        return {nullptr, HB_SCRIPT_COMMON, level};
    }

    const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), character);
    // A combining mark stays in the run of its base letter if that face has it, since a mark
    // shaped apart could not be positioned on the letter.
    if (script == HB_SCRIPT_INHERITED && previous.face && previous.face->Has(character)) {
        return {previous.face, previous.script, level};
    }
    const bool bold = style.bold && !shaped.options.boldFaces.empty();
    const bool neutral = script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED;
    return {FaceFor(character, bold ? shaped.options.boldFaces : shaped.options.faces),
            neutral ? previous.script : script, level};
}

float FacelessAdvance(const ShapedText& shaped, int index) {
    const int sprite = shaped.text.styles[index].sprite;
    if (sprite < 0) {
        return 0;
    }
    const std::vector<float>& aspects = shaped.options.spriteAspects;
    // A sprite of aspect 2 advances by twice SpriteHeight plus the margin. A sprite without a
    // listed aspect counts as square.
    return ShapedText::SpriteHeight * (sprite < std::ssize(aspects) ? aspects[sprite] : 1.0f) + SpriteMargin;
}

void ShapeRun(ShapedText& shaped, int start, int end, const RunKey& key) {
    if (!key.face) {
        for (int i = start; i < end; ++i) {
            shaped.glyphs.push_back({{0, i, FacelessAdvance(shaped, i)}, nullptr, key.level});
        }
        return;
    }
    for (const FaceGlyph& glyph : key.face->Shape(shaped.text.characters, start, end, key.level % 2 == 1)) {
        shaped.glyphs.push_back({glyph, key.face, key.level});
    }
}

void ShapeParagraph(ShapedText& shaped, int start, int end) {
    const std::u32string_view paragraph = std::u32string_view(shaped.text.characters).substr(start, end - start);
    const std::vector<FriBidiLevel> levels = EmbeddingLevels(paragraph, shaped.options.rightToLeft);

    int runStart = start;
    // Starts as the default key, without a face. The first ShapeRun call may therefore cover an
    // empty range, which adds no glyphs.
    RunKey run;
    for (int i = start; i < end; ++i) {
        const RunKey key = KeyOf(shaped, i, levels[i - start], run);
        // As equal keys leave run unchanged, it always matches the previous character's key, which
        // is what KeyOf expects.
        if (key != run) {
            ShapeRun(shaped, runStart, i, run);
            runStart = i;
            run = key;
        }
    }
    ShapeRun(shaped, runStart, end, run);
}

} // namespace

ShapedText ShapedText::Shape(StyledText text, ShapingOptions options) {
    ShapedText shaped{std::move(text), std::move(options), {}};
    const std::u32string& characters = shaped.text.characters;
    for (size_t start = 0; start < characters.size();) {
        // The line break belongs to the paragraph it ends. "ab\ncd" gives the ranges 0 to 3 and 3
        // to 5, where the missing second break is replaced by the last index.
        const size_t end = std::min(characters.find(U'\n', start), characters.size() - 1) + 1;
        ShapeParagraph(shaped, int(start), int(end));
        start = end;
    }
    return shaped;
}
