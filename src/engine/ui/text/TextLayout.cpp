/*
 * Turns shaped glyphs into placed ones in three passes over the same line breaker. Place first
 * finds a font size, then narrows the box for centred text, and finally breaks the lines that it
 * sets. Advances are in ems, so every trial size reuses the same shaped text. Lines are ranges of
 * glyph indices in reading order, and only the placed copies are put in visual order.
 */
#include "engine/ui/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace {

// Rounding must not wrap or shrink a text whose box was measured from it.
constexpr float FitTolerance = 0.05f;

// A half-open range of glyphs. The range keeps its trailing spaces and line feed, so the next line
// starts exactly at `end`, but `width` leaves them out.
struct Line {
    int start = 0;
    int end = 0;
    float width = 0;
    float tallest = 0;
    bool splitsWord = false;
};

bool IsSpace(char32_t character) {
    return character == U' ' || character == U'\n' || character == 0x200B || character == 0x3000;
}

bool IsIdeographic(char32_t character) {
    return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xF900 && character <= 0xFAFF) ||
           (character >= 0xFF00 && character <= 0xFFEF);
}

// The order of the tests matters: a space allows a break before anything, then the forbidden
// characters veto one, and only then do ideographs and hyphens allow it. A hyphen before a digit
// holds, so "-5" stays whole while "-a" may be split.
bool MayBreakBetween(char32_t before, char32_t after) {
    static constexpr std::u32string_view NeverStarts =
        U"、。，．！？：；）」』】ーぁぃぅぇぉっゃゅょァィゥェォッャュョ!?.,)";
    static constexpr std::u32string_view NeverEnds = U"（「『【(";
    if (IsSpace(before)) {
        return true;
    }
    if (NeverStarts.find(after) != std::u32string_view::npos || NeverEnds.find(before) != std::u32string_view::npos) {
        return false;
    }
    return IsIdeographic(before) || IsIdeographic(after) || (before == U'-' && after > U'9');
}

// Breaks one text into lines at one font size.
class LineBreaker {
public:
    // Ends only because NextLine always takes at least one glyph. The text and the box are kept by
    // reference and must outlive the breaker.
    LineBreaker(const ShapedText& text, const TextBox& box, float fontSize)
        : m_text(text), m_box(box), m_fontSize(fontSize) {
        for (int start = 0; start < std::ssize(text.glyphs); start = m_lines.back().end) {
            m_lines.push_back(NextLine(start));
        }
    }

    const std::vector<Line>& Lines() const { return m_lines; }

    Vector2 Size() const {
        Vector2 size(0);
        for (const Line& line : m_lines) {
            size.x = std::max(size.x, line.width);
            size.y += line.tallest * m_box.lineHeight;
        }
        return size;
    }

    // Two lines of size 20 at a line height of 1.25 measure 50, of which 5 may hang over, so a box
    // 45 high is enough.
    bool Fits() const {
        // The gap above the first line and below the last may hang over the edge.
        const Vector2 size = Size() - Vector2(0, (m_box.lineHeight - 1) * m_fontSize);
        return size.x <= m_box.size.x + FitTolerance && size.y <= m_box.size.y + FitTolerance && !SplitsWord();
    }

    bool SplitsWord() const { return std::ranges::any_of(m_lines, &Line::splitsWord); }

    // Fixed sizes shrink in step with the rest: a fixed part of 54 in a box whose font size is 27
    // comes to 40 when the text is tried at 20.
    float SizeOf(int glyph) const {
        const CharacterStyle& style = m_text.text.styles[m_text.glyphs[glyph].character];
        return std::max(1.0f, style.relativeSize * m_fontSize + style.fixedSize * m_fontSize / m_box.fontSize);
    }

    int VisibleEnd(const Line& line) const {
        int end = line.end;
        while (end > line.start && IsSpace(CharacterOf(end - 1))) {
            --end;
        }
        return end;
    }

private:
    char32_t CharacterOf(int glyph) const { return m_text.text.characters[m_text.glyphs[glyph].character]; }

    // Fills the line greedily, remembering the last permitted break and the last character
    // boundary as it goes.
    Line NextLine(int start) const {
        int lastBreak = start;
        int lastCluster = start;
        float width = 0;
        for (int i = start; i < std::ssize(m_text.glyphs); ++i) {
            const char32_t character = CharacterOf(i);
            if (character == U'\n') {
                return Measured({start, i + 1});
            }
            // Several glyphs can belong to one character, and a line must not end among them.
            if (i > start && m_text.glyphs[i].character != m_text.glyphs[i - 1].character) {
                lastCluster = i;
                lastBreak = MayBreakBetween(CharacterOf(i - 1), character) ? i : lastBreak;
            }
            width += m_text.glyphs[i].advance * SizeOf(i);
            // A space never overflows the line, since trailing spaces are not measured. A first
            // character wider than the box stays, or the line would be empty.
            if (m_box.wrap && width > m_box.size.x + FitTolerance && !IsSpace(character) && lastCluster > start) {
                // Without a permitted break the word is cut at the last character boundary. The
                // flag makes Fits fail, so that a smaller size is tried where shrinking is
                // allowed.
                return Measured(lastBreak > start ? Line{start, lastBreak} : Line{start, lastCluster, 0, 0, true});
            }
        }
        return Measured({start, int(m_text.glyphs.size())});
    }

    // Spaces and the line feed count towards the height but not the width, so a blank line still
    // takes up room.
    Line Measured(Line line) const {
        const int visibleEnd = VisibleEnd(line);
        for (int i = line.start; i < line.end; ++i) {
            line.tallest = std::max(line.tallest, SizeOf(i));
            line.width += i < visibleEnd ? m_text.glyphs[i].advance * SizeOf(i) : 0;
        }
        return line;
    }

    const ShapedText& m_text;
    const TextBox& m_box;
    float m_fontSize;
    std::vector<Line> m_lines;
};

// Shrunk sizes are whole numbers, which keeps the glyph atlas small.
float FittingSize(const ShapedText& text, const TextBox& box) {
    // The default minimum is infinite, which turns shrinking off.
    if (box.minFontSize >= box.fontSize || LineBreaker(text, box, box.fontSize).Fits()) {
        return box.fontSize;
    }
    // A binary search between the two bounds: from 10 and 27 it tries 18, then 14 or 22. The lower
    // bound itself is never tried, so Place has to check the result again.
    float fits = std::ceil(box.minFontSize);
    float tooBig = std::ceil(box.fontSize);
    while (tooBig - fits > 1) {
        const float middle = std::floor((fits + tooBig) / 2);
        (LineBreaker(text, box, middle).Fits() ? fits : tooBig) = middle;
    }
    return fits;
}

// Centred lines look best when they are about equally long, so they are broken as early as their number allows.
TextBox Balanced(const ShapedText& text, TextBox box, float fontSize) {
    constexpr float Precision = 4;
    if (!box.wrap || box.alignment.x != 0.5f || !std::isfinite(box.size.x)) {
        return box;
    }
    const size_t lineCount = LineBreaker(text, box, fontSize).Lines().size();
    TextBox trial = box;
    // Halves the gap between a width that fails and one that keeps the line count without cutting
    // a word. From 100 it tries 50, then 25 or 75.
    for (float tooNarrow = 0; lineCount > 1 && box.size.x - tooNarrow > Precision;) {
        trial.size.x = (tooNarrow + box.size.x) / 2;
        const LineBreaker breaker(text, trial, fontSize);
        (breaker.Lines().size() == lineCount && !breaker.SplitsWord() ? box.size.x : tooNarrow) = trial.size.x;
    }
    return box;
}

// From the highest level down, each stretch at that level or above is reversed.
void PutInVisualOrder(std::span<PlacedGlyph> line) {
    int8_t highest = 0;
    for (const PlacedGlyph& glyph : line) {
        highest = std::max(highest, glyph.shaped.level);
    }
    for (int8_t level = highest; level > 0; --level) {
        const auto reaches = [level](const PlacedGlyph& glyph) { return glyph.shaped.level >= level; };
        for (auto first = line.begin(); first != line.end();) {
            first = std::find_if(first, line.end(), reaches);
            const auto last = std::find_if_not(first, line.end(), reaches);
            std::reverse(first, last);
            first = last;
        }
    }
}

// A room of 100 with 60 used and an alignment of 0.5 starts at 20. In an unbounded room there is
// nothing to align to, and infinity times 0 would not be a number.
float AlignedStart(float room, float used, float alignment) {
    return std::isfinite(room) ? (room - used) * alignment : 0;
}

} // namespace

TextLayout TextLayout::Place(const ShapedText& text, const TextBox& box) {
    TextLayout layout;
    layout.fontSize = FittingSize(text, box);
    const TextBox balanced = Balanced(text, box, layout.fontSize);
    const LineBreaker breaker(text, balanced, layout.fontSize);
    layout.fits = breaker.Fits();
    layout.size = breaker.Size();

    // Heights grow upwards, so the lines are set from the top edge down.
    float top = AlignedStart(box.size.y, layout.size.y, box.alignment.y) + layout.size.y;
    for (const Line& line : breaker.Lines()) {
        const size_t first = layout.glyphs.size();
        for (int i = line.start, end = breaker.VisibleEnd(line); i < end; ++i) {
            layout.glyphs.push_back({text.glyphs[i], {}, breaker.SizeOf(i), layout.lineCount});
        }
        // Taken only after the line's glyphs are all added, because growing the vector may move
        // them.
        const std::span<PlacedGlyph> glyphs = std::span(layout.glyphs).subspan(first);
        PutInVisualOrder(glyphs);

        // The original box is used here, as the balanced one only decides the breaks. A line of
        // size 20 at a line height of 1.25 has its baseline 19.8 below its top.
        Vector2 pen(AlignedStart(box.size.x, line.width, box.alignment.x),
                    top - line.tallest * (box.lineHeight / 2 + MiddleHeight));
        for (PlacedGlyph& glyph : glyphs) {
            glyph.pen = pen;
            pen.x += glyph.Width();
        }
        top -= line.tallest * box.lineHeight;
        ++layout.lineCount;
    }
    return layout;
}

// Neither shrinks nor balances, so it can differ from the size that Place reports.
Vector2 TextLayout::Measure(const ShapedText& text, const TextBox& box) {
    return LineBreaker(text, box, box.fontSize).Size();
}
