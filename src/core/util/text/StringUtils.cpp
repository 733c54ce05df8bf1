/*
 * Helpers for hashing, cleaning, converting and measuring text. Those that judge single characters
 * decode UTF-8 to code points first, while the rest work on bytes or whole substrings.
 */
#include "core/util/text/StringUtils.h"

#include "engine/base/Crypto.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/base/TextPattern.h"
#include "engine/base/Utf8.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/TextStyles.h"

#include <algorithm>

namespace StringUtils {
namespace {

constexpr std::u32string_view JoinersAndSelectors = U"\u200D\uFE0E\uFE0F";
constexpr std::string_view ZeroWidthSpace = "\u200B";
constexpr char32_t LastBasicCharacter = 0xFFFF;

// Must stay in falling order, with the subtractive pairs among the rest, because the first entry
// that fits is taken.
constexpr std::pair<int, std::string_view> Numerals[] = {
    {100, "C"}, {90, "XC"}, {50, "L"}, {40, "XL"}, {10, "X"}, {9, "IX"}, {5, "V"}, {4, "IV"}, {1, "I"},
};

} // namespace

std::string MD5(std::string_view text) {
    return Crypto::Md5Hex(text);
}

std::string MD5FromFile(const std::string& filePath) {
    const std::optional<std::string> bytes = Files::TryRead(filePath);
    // An empty file that can be read still gives 32 digits, so an empty result means that reading
    // failed.
    return bytes ? MD5(*bytes) : "";
}

std::string FilterString(std::string_view input, const Font* font, const InlineSprites* sprites,
                         std::string_view replacement) {
    if (!font) {
        return std::string(input);
    }
    std::string result;
    for (const char32_t character : Utf8::Decode(input)) {
        // Skipped before the font is asked, so they leave nothing behind, not even the
        // replacement.
        if (JoinersAndSelectors.find(character) != JoinersAndSelectors.npos) {
            continue;
        }
        // The range is tested first, so the font is never asked about a character above U+FFFF.
        const bool inFont = character <= LastBasicCharacter && font->HasCharacter(character);
        if (inFont || (sprites && sprites->FindByCodePoint(character))) {
            Utf8::Append(result, character);
        } else {
            result += replacement;
        }
    }
    return result;
}

std::string ValidateString(std::string_view input) {
    // Trimming comes last, so it also removes the spaces made from line breaks at the ends and
    // those that a zero-width space had shielded.
    return Strings::Trim(Strings::Replace(Strings::Replace(input, "\n", " "), ZeroWidthSpace, ""));
}

std::string PascalCaseToSnakeCase(std::string_view value) {
    // The empty place before each capital that does not begin the text.
    static const TextPattern s_snakeCaser("(?<!^)(?=[A-Z])");
    // Lower-casing has to wait until the capitals have marked the places. Each capital counts
    // alone, so "UIRoot" gives "u_i_root".
    return Strings::ToLower(s_snakeCaser.ReplaceAll(value, "_"));
}

bool IsArabic(std::string_view text) {
    // Looks at the block U+0600 to U+06FF only, which also holds Arabic digits and punctuation.
    return std::ranges::any_of(Utf8::Decode(text), [](char32_t code) { return code >= 0x0600 && code <= 0x06FF; });
}

namespace {

// One step: the first numeral whose worth fits what is left is appended, and its worth taken off.
bool TryAppend(std::string& result, int& value) {
    for (const auto& [worth, numeral] : Numerals) {
        if (value >= worth) {
            result += numeral;
            value -= worth;
            return true;
        }
    }
    return false;
}

} // namespace

std::string IntegerToRomanNumerals(int value) {
    std::string result;
    // 194 takes C and leaves 94, takes XC and leaves 4, then takes IV: "CXCIV". Larger values
    // repeat the C, so 400 gives "CCCC".
    while (value >= 1 && TryAppend(result, value)) {
    }
    return result;
}

int CountLines(std::string_view text) {
    // Empty text counts as one line, and a line break at the end adds another.
    return static_cast<int>(std::ranges::count(text, '\n')) + 1;
}

std::string Join(std::string_view delimiter, const std::vector<std::string>& collection) {
    return Strings::Join(collection, delimiter);
}

} // namespace StringUtils
