#pragma once

#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/TextPattern.h"

// Strips from a text what no font needs to draw. One may be used on several threads at once.
class StringSanitizer {
public:
    // Rich-text tags and placeholders in braces.
    static constexpr const char* ARGUMENT_REGEX = "<[^>]+>|\\{[^\\}]+\\}";
    // In this order: a brace before a character that is never drawn, a pictograph with the variation selector that
    // follows it, a character that is never drawn, a pictograph. {0} stands for the characters that are never drawn
    // (control, format, private-use and unassigned ones, and those beyond the basic plane, which are emoji), {1} for
    // the pictographs.
    static constexpr const wchar_t* EMOJI_REGEX_1 = L"\\{[{0}]|[{1}][\\uFE00-\\uFE0F]|[{0}]|[{1}]";

    StringSanitizer();

    // The one that the font checks share.
    static const StringSanitizer& Instance();

    // Without tags, placeholders, pictographs, control characters and spaces.
    std::u32string Sanitize(std::string_view text) const;
    // What is left of all the texts, each character once, in order of first appearance, without white space and
    // variation selectors.
    std::u32string DistinctCharacters(const std::vector<std::string>& texts) const;

    static bool IsVariationSelector(char32_t character);

private:
    const TextPattern m_argRegex;
    const std::wregex m_emojiRegex;
};
