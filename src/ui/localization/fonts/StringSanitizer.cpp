/*
 * Reduces texts to the characters that a font must supply. The emoji pattern is built once from
 * the character classes, as ranges put into a template, and compiled with the shared instance.
 * Sanitize strips a text with it, and DistinctCharacters gathers what is left of many texts.
 */
#include "ui/localization/fonts/StringSanitizer.h"

#include "engine/base/Utf8.h"
#include "engine/ui/text/CharacterClass.h"

#include <unordered_set>

static_assert(sizeof(wchar_t) == sizeof(char32_t), "The emoji pattern reads a text a character at a time");

namespace {

// Beyond this lie the emoji, which a text of the game never draws as letters.
constexpr char32_t LastBasicCharacter = 0xFFFF;

// Takes the character four bits at a time from the top: U+2019 gives 2, 0, 1, 9. Four digits reach
// no further than U+FFFF. The escape keeps characters such as "]" and "-" from acting as syntax
// within the brackets.
std::wstring Escaped(char32_t character) {
    constexpr std::wstring_view Digits = L"0123456789ABCDEF";
    std::wstring escaped = L"\\u";
    for (int shift = 12; shift >= 0; shift -= 4) {
        escaped += Digits[(character >> shift) & 0xF];
    }
    return escaped;
}

// The runs of the basic plane's characters that pass the test, as the inside of a bracket expression.
std::wstring RangesOf(bool (*test)(char32_t)) {
    std::wstring ranges;
    for (char32_t first = 0; first <= LastBasicCharacter; ++first) {
        if (!test(first)) continue;
        char32_t last = first;
        while (last < LastBasicCharacter && test(last + 1))
            ++last;
        ranges += Escaped(first) + (last > first ? L"-" + Escaped(last) : L"");
        first = last;
    }
    return ranges;
}

std::wstring EmojiPattern() {
    std::wstring undrawn = RangesOf(&CharacterClass::IsNonPrinting);
    // The planes above the basic one go in as raw characters, since a four-digit escape cannot
    // name them.
    undrawn += static_cast<wchar_t>(LastBasicCharacter + 1);
    undrawn += L'-';
    undrawn += static_cast<wchar_t>(0x10FFFF);
    const std::wstring pictographs = RangesOf(&CharacterClass::IsPictograph);

    std::wstring pattern = StringSanitizer::EMOJI_REGEX_1;
    for (const auto& [placeholder, ranges] : {std::pair(L"{0}", undrawn), std::pair(L"{1}", pictographs)}) {
        for (std::size_t at = pattern.find(placeholder); at != pattern.npos; at = pattern.find(placeholder, at)) {
            pattern.replace(at, 3, ranges);
            // Steps past the inserted ranges, so that they are not searched for placeholders
            // themselves.
            at += ranges.size();
        }
    }
    return pattern;
}

} // namespace

StringSanitizer::StringSanitizer()
    : m_argRegex(ARGUMENT_REGEX), m_emojiRegex(EmojiPattern(), std::regex_constants::ECMAScript) {}

const StringSanitizer& StringSanitizer::Instance() {
    static const StringSanitizer sanitizer;
    return sanitizer;
}

std::u32string StringSanitizer::Sanitize(std::string_view text) const {
    const std::string withoutArguments = m_argRegex.ReplaceAll(text, "");
    const std::u32string characters = Utf8::Decode(withoutArguments);
    const std::wstring wide(characters.begin(), characters.end());
    const std::wstring withoutEmoji = std::regex_replace(wide, m_emojiRegex, L"");
    std::u32string kept(withoutEmoji.begin(), withoutEmoji.end());
    // Removes the plain space alone; DistinctCharacters drops other white space.
    std::erase(kept, U' ');
    return kept;
}

bool StringSanitizer::IsVariationSelector(char32_t character) {
    // These select a variant of the character before them and have no shape of their own.
    return character >= 0xFE00 && character <= 0xFE0F;
}

std::u32string StringSanitizer::DistinctCharacters(const std::vector<std::string>& texts) const {
    std::unordered_set<char32_t> seen;
    std::u32string distinct;
    for (const std::string& text : texts) {
        for (const char32_t character : Sanitize(text)) {
            // The insertion comes last and fails for a repeat, so characters keep the order of
            // their first appearance: "abba" and "cab" give "abc".
            if (!Utf8::IsSpace(character) && !IsVariationSelector(character) && seen.insert(character).second) {
                distinct += character;
            }
        }
    }
    return distinct;
}
