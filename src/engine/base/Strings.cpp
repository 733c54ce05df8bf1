/*
 * Trims, splits, pads, changes case and parses by building new strings, leaving the input as it
 * was. Case, white space and widths go code point by code point through Utf8, while searching and
 * splitting compare bytes. Replace is built from Split and Join, and the number parsers share
 * ParseNumber.
 */
#include "engine/base/Strings.h"

#include "engine/base/Utf8.h"

#include <charconv>

namespace Strings {
namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    std::string digits = Trim(text);
    // from_chars takes no leading plus, so one is removed. "+-5" keeps its plus and therefore
    // fails instead of being read as -5.
    if (digits.starts_with('+') && !digits.starts_with("+-")) {
        digits.erase(0, 1);
    }
    Number value{};
    const char* end = digits.data() + digits.size();
    const auto result = std::from_chars(digits.data(), end, value);
    // Empty text and values out of range set ec; leftovers such as the "px" of "12px" leave ptr
    // short of the end.
    if (result.ec != std::errc() || result.ptr != end) {
        return std::nullopt;
    }
    return value;
}

std::string MapCodePoints(std::string_view text, char32_t (*map)(char32_t)) {
    std::string result;
    // Utf8::Next moves position on, so the loop has no step of its own. Each code point maps to
    // exactly one other, though its length in bytes may change.
    for (size_t position = 0; position < text.size();) {
        Utf8::Append(result, map(Utf8::Next(text, position)));
    }
    return result;
}

std::string Padding(std::string_view text, size_t width, char fill) {
    const size_t length = Utf8::Length(text);
    // The test keeps the unsigned subtraction from wrapping when the text is already wide enough.
    // Text is never cut.
    return std::string(width > length ? width - length : 0, fill);
}

} // namespace

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a == b || ToLower(a) == ToLower(b);
}
bool IsBlank(std::string_view text) {
    return TrimStart(text).empty();
}

std::string ToLower(std::string_view text) {
    return MapCodePoints(text, Utf8::ToLower);
}
std::string ToUpper(std::string_view text) {
    return MapCodePoints(text, Utf8::ToUpper);
}
std::string Trim(std::string_view text) {
    return TrimEnd(TrimStart(text));
}

std::string TrimStart(std::string_view text) {
    size_t start = 0;
    for (size_t position = 0; position < text.size() && Utf8::IsSpace(Utf8::Next(text, position));) {
        // Moves only past white space, so the first other character leaves start in front of
        // itself. Blank text ends with start at its size, giving an empty string.
        start = position;
    }
    return std::string(text.substr(start));
}

std::string TrimEnd(std::string_view text) {
    // Walks forward and remembers where the last visible character ended: "a b " sets end to 1,
    // then 3, which keeps the inner space.
    size_t end = 0;
    for (size_t position = 0; position < text.size();) {
        if (!Utf8::IsSpace(Utf8::Next(text, position))) {
            end = position;
        }
    }
    return std::string(text.substr(0, end));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // Replaced text is not searched again, and matches are taken from the left: "aaa" with "aa" to
    // "b" gives "ba". An empty from leaves the text unchanged.
    return Join(Split(text, from), to);
}

std::string PadLeft(std::string_view text, size_t width, char fill) {
    return Padding(text, width, fill).append(text);
}

std::string PadRight(std::string_view text, size_t width, char fill) {
    return std::string(text) + Padding(text, width, fill);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    // An empty separator would be found at 0 forever, so the loop is skipped and the whole text is
    // the one piece.
    while (!separator.empty()) {
        const size_t found = text.find(separator);
        if (found == std::string_view::npos) {
            break;
        }
        parts.emplace_back(text.substr(0, found));
        text.remove_prefix(found + separator.size());
    }
    // The rest after the last separator is a piece even when empty: ",a," gives "", "a" and "".
    parts.emplace_back(text);
    return parts;
}

std::vector<std::string> SplitNonEmpty(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts = Split(text, separator);
    // Can leave no pieces at all, as for empty text; Join then gives an empty string.
    std::erase(parts, "");
    return parts;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string result;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            result += separator;
        }
        result += parts[i];
    }
    return result;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}
std::optional<int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<int64_t>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}
std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false") {
        return std::nullopt;
    }
    return word == "true";
}

std::string ToHex(std::string_view bytes) {
    constexpr std::string_view Digits = "0123456789abcdef";
    std::string result;
    // Unsigned, so that a byte of 128 or more does not become a negative index: 0xE9 gives 14 and
    // 9, "e9".
    for (const unsigned char byte : bytes) {
        result += Digits[byte >> 4];
        result += Digits[byte & 15];
    }
    return result;
}

} // namespace Strings
