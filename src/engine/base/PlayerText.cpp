#include "engine/base/PlayerText.h"

#include <algorithm>

#include "engine/base/Utf8.h"

namespace PlayerText {
namespace {

constexpr char32_t ZeroWidthJoiner = 0x200D;

struct Range {
    char32_t first;
    char32_t last;
};

// Drawn as nothing, or as blank as a space that is not one, or reordering what follows.
constexpr Range HiddenRanges[] = {
    {0x0000, 0x001F},   // controls
    {0x007F, 0x009F},   // delete and the second set of controls
    {0x00AD, 0x00AD},   // soft hyphen
    {0x034F, 0x034F},   // combining grapheme joiner
    {0x061C, 0x061C},   // Arabic letter mark
    {0x115F, 0x1160},   // Hangul fillers
    {0x17B4, 0x17B5},   // Khmer inherent vowels
    {0x180B, 0x180F},   // Mongolian selectors and vowel separator
    {0x200B, 0x200F},   // zero-width space, non-joiner, joiner, direction marks
    {0x2028, 0x202E},   // line and paragraph separators, embeddings and overrides
    {0x2060, 0x206F},   // word joiner, invisible operators, isolates, deprecated formats
    {0x2800, 0x2800},   // blank braille pattern
    {0x3164, 0x3164},   // Hangul filler
    {0xFE00, 0xFE0F},   // variation selectors, kept only after something they select
    {0xFEFF, 0xFEFF},   // zero-width no-break space
    {0xFFA0, 0xFFA0},   // halfwidth Hangul filler
    {0xFFF0, 0xFFFB},   // interlinear annotation
    {0x1D173, 0x1D17A}, // musical formatting
    {0xE0000, 0xE0FFF}, // tags and the supplementary selectors
};

bool InRanges(char32_t codePoint) {
    return std::ranges::any_of(
        HiddenRanges, [codePoint](const Range& range) { return codePoint >= range.first && codePoint <= range.last; });
}

bool IsSelector(char32_t codePoint) {
    return codePoint >= 0xFE00 && codePoint <= 0xFE0F;
}

// The pictures among the symbols, which a joiner may bind into one.
bool IsEmoji(char32_t codePoint) {
    return (codePoint >= 0x1F000 && codePoint <= 0x1FAFF) || (codePoint >= 0x2600 && codePoint <= 0x27BF);
}

} // namespace

bool IsHidden(char32_t codePoint) {
    return InRanges(codePoint) && !IsSelector(codePoint);
}

bool IsFitToShow(std::string_view text) {
    if (!Utf8::IsValid(text)) return false;
    const std::u32string letters = Utf8::Decode(text);
    for (std::size_t index = 0; index < letters.size(); ++index) {
        const char32_t letter = letters[index];
        if (IsSelector(letter)) {
            // A selector picks the look of the character before it, and nothing on its own.
            if (index == 0 || Utf8::IsSpace(letters[index - 1]) || IsSelector(letters[index - 1])) return false;
            continue;
        }
        if (letter == ZeroWidthJoiner) {
            const bool afterEmoji =
                index > 0 && (IsEmoji(letters[index - 1]) ||
                              (IsSelector(letters[index - 1]) && index > 1 && IsEmoji(letters[index - 2])));
            if (afterEmoji && index + 1 < letters.size() && IsEmoji(letters[index + 1])) continue;
            return false;
        }
        if (IsHidden(letter)) return false;
    }
    return true;
}

bool ShowsAnything(std::string_view text) {
    return std::ranges::any_of(Utf8::Decode(text),
                               [](char32_t letter) { return !Utf8::IsSpace(letter) && !InRanges(letter); });
}

bool IsDirectionControl(char32_t codePoint) {
    return codePoint == 0x061C || codePoint == 0x200E || codePoint == 0x200F ||
           (codePoint >= 0x202A && codePoint <= 0x202E) || (codePoint >= 0x2066 && codePoint <= 0x2069);
}

} // namespace PlayerText
