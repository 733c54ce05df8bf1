/*
 * Converts between UTF-8, code points and UTF-16, and classifies code points. Next() does all the
 * decoding and Append() all the encoding; the other conversions, the lengths and the validity test
 * are loops over these two. Neither fails: malformed input and code points that are not allowed
 * come out as the replacement character. Callers of Next() therefore always move forward by at
 * least one byte.
 */
#include "engine/base/Utf8.h"

#include <algorithm>
#include <clocale>
#include <cwctype>

namespace Utf8 {
namespace {

constexpr char32_t HighSurrogates = 0xD800;
constexpr char32_t LowSurrogates = 0xDC00;
constexpr char32_t SurrogatesEnd = 0xE000;
constexpr char32_t FirstWide = 0x10000;
// The smallest code point that needs each number of continuation bytes.
constexpr char32_t Smallest[] = {0, 0x80, 0x800, FirstWide};
// The marker bits of a lead byte, indexed like Smallest by the number of continuation bytes.
constexpr unsigned char LeadBits[] = {0, 0xC0, 0xE0, 0xF0};

// Surrogates are halves of UTF-16 pairs and no code points of their own, so UTF-8 must not contain
// them.
bool IsScalar(char32_t codePoint) {
    return codePoint <= 0x10FFFF && (codePoint < HighSurrogates || codePoint >= SurrogatesEnd);
}

size_t Utf16Units(char32_t codePoint) {
    return codePoint >= FirstWide ? 2 : 1;
}

// Unicode's own character classes, whatever language the device is set to.
locale_t NeutralLocale() {
    // Made once on first use and kept for the whole run. A system without C.UTF-8 gets the plain
    // "C" locale.
    static const locale_t locale = [] {
        const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        return unicode ? unicode : newlocale(LC_CTYPE_MASK, "C", nullptr);
    }();
    return locale;
}

} // namespace

// The position must be below text.size(). On a malformed sequence only the lead byte is consumed,
// so that reading resumes at the very next byte and a valid character there is not swallowed.
char32_t Next(std::string_view text, size_t& position) {
    const auto lead = static_cast<unsigned char>(text[position++]);
    if (lead < 0x80) {
        return lead;
    }
    // Each threshold passed adds one continuation byte: 0xE2 passes two, so two bytes must follow.
    const size_t extra = (lead >= 0xC0) + (lead >= 0xE0) + (lead >= 0xF0);
    // No extra bytes here means a stray continuation byte; 0xF8 and above never start a sequence;
    // the last test catches text that is cut off.
    if (extra == 0 || lead >= 0xF8 || position + extra > text.size()) {
        return Replacement;
    }
    char32_t codePoint = lead & ~LeadBits[extra];
    for (const unsigned char byte : text.substr(position, extra)) {
        if ((byte & 0xC0) != 0x80) {
            return Replacement;
        }
        // For the bytes E2 82 AC the value grows from 0x2 to 0x82 to 0x20AC, the euro sign.
        codePoint = codePoint << 6 | (byte & 0x3F);
    }
    // Refuses overlong forms, such as C0 80 for zero, as well as surrogates and values above
    // 0x10FFFF.
    if (codePoint < Smallest[extra] || !IsScalar(codePoint)) {
        return Replacement;
    }
    position += extra;
    return codePoint;
}

void Append(std::string& text, char32_t codePoint) {
    if (!IsScalar(codePoint)) {
        codePoint = Replacement;
    }
    int extra = (codePoint >= Smallest[1]) + (codePoint >= Smallest[2]) + (codePoint >= Smallest[3]);
    // The lead byte takes the topmost bits and the loop writes the rest in groups of six: U+00E9
    // becomes C3 A9.
    text += static_cast<char>(LeadBits[extra] | codePoint >> 6 * extra);
    while (extra-- > 0) {
        text += static_cast<char>(0x80 | (codePoint >> 6 * extra & 0x3F));
    }
}

std::u32string Decode(std::string_view text) {
    std::u32string codePoints;
    for (size_t position = 0; position < text.size();) {
        codePoints += Next(text, position);
    }
    return codePoints;
}

std::string Encode(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) {
        Append(text, codePoint);
    }
    return text;
}

std::string Encode(char32_t codePoint) {
    return Encode({&codePoint, 1});
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (const char32_t codePoint : Decode(text)) {
        if (codePoint < FirstWide) {
            units += static_cast<char16_t>(codePoint);
        } else {
            // U+1F600 less 0x10000 is 0xF600, whose upper bits 0x3D give D83D; the lower ten bits
            // 0x200 give DE00.
            units += static_cast<char16_t>(HighSurrogates + ((codePoint - FirstWide) >> 10));
            units += static_cast<char16_t>(LowSurrogates + (codePoint & 0x3FF));
        }
    }
    return units;
}

std::string FromUtf16(std::u16string_view units) {
    const auto isIn = [&](size_t i, char32_t block) { return i < units.size() && (units[i] & 0xFC00u) == block; };
    std::string text;
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t codePoint = units[i];
        if (isIn(i, HighSurrogates) && isIn(i + 1, LowSurrogates)) {
            // The increment skips the second half of the pair. A surrogate without its partner
            // reaches Append() unchanged and becomes the replacement character there.
            codePoint = FirstWide + ((codePoint - HighSurrogates) << 10) + (units[++i] - LowSurrogates);
        }
        Append(text, codePoint);
    }
    return text;
}

bool IsValid(std::string_view text) {
    // A malformed byte decodes to U+FFFD, which encodes as three other bytes, so the round trip
    // differs. A genuine U+FFFD in the text survives it.
    return Encode(Decode(text)) == text;
}

size_t Length(std::string_view text) {
    size_t length = 0;
    for (size_t position = 0; position < text.size(); ++length) {
        Next(text, position);
    }
    return length;
}

size_t Utf16Length(std::string_view text) {
    return ToUtf16(text).size();
}

std::string TruncateUtf16(std::string_view text, size_t maxUnits) {
    size_t end = 0;
    size_t units = 0;
    // The end advances only after a code point has fitted, since the break skips this step. With a
    // limit of 2, "a" followed by an emoji needs 3 units and is cut to "a".
    for (size_t position = 0; position < text.size(); end = position) {
        units += Utf16Units(Next(text, position));
        if (units > maxUnits) {
            break;
        }
    }
    return std::string(text.substr(0, end));
}

bool IsSpace(char32_t codePoint) {
    constexpr std::u32string_view Spaces = U" \t\n\v\f\r\x85\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
    return Spaces.find(codePoint) != Spaces.npos || (codePoint >= 0x2000 && codePoint <= 0x200A);
}

bool IsLetterOrDigit(char32_t codePoint) {
    return iswalnum_l(codePoint, NeutralLocale());
}
// One code point gives one code point, so case changes that need several letters cannot be
// expressed.
char32_t ToLower(char32_t codePoint) {
    return towlower_l(codePoint, NeutralLocale());
}
char32_t ToUpper(char32_t codePoint) {
    return towupper_l(codePoint, NeutralLocale());
}

} // namespace Utf8
