/*
 * Fills the numbered places of a pattern and lays out numbers from their decimal digits.
 * FormatArguments copies plain text and hands each place to WritePlace, which picks the argument
 * and calls its write function; numbers come back in through FormatInteger, FormatReal or
 * FormatComponents. With a style, a number becomes a Decimal and the style a NumberStyle, and
 * Write rounds the one to suit the other. Hexadecimal integers and single numbers without a style
 * skip that path.
 */
#include "engine/base/Format.h"

#include "engine/base/Strings.h"

#include <fmt/core.h>
#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// Limits the digits a letter style may ask for, which are clamped, and the width of a place, which
// is refused beyond it.
constexpr int MaxPadding = 1000;
constexpr size_t npos = std::string_view::npos;

// A number as decimal digits, so that rounding works on what the reader sees.
struct Decimal {
    bool negative = false;
    std::string whole;
    std::string fraction;
};

// What Write needs to know of a style. The prefix and suffix are views, mostly into the style's
// text, so this must not outlive it.
struct NumberStyle {
    size_t leastWhole = 1;
    size_t leastDecimals = 0;
    size_t mostDecimals = 0;
    bool grouped = false;
    bool percent = false;
    std::string_view prefix;
    std::string_view suffix;
};

// Splits a picture at its outermost "0" and "#": "$#,0.0# kg" gives the prefix "$", at least one
// whole digit, grouping, one to two decimals and the suffix " kg". A percent sign stays in the
// prefix or suffix as text and also scales the number.
NumberStyle ParsePicture(std::string_view picture) {
    const size_t first = picture.find_first_of("0#");
    if (first == npos) {
        throw FormatError("Unknown number style \"" + std::string(picture) + "\"");
    }
    // A point right before the first digit belongs to the number, as in ".00", not to the prefix.
    const size_t start = first > 0 && picture[first - 1] == '.' ? first - 1 : first;
    const size_t end = picture.find_last_of("0#") + 1;
    const std::string_view digits = picture.substr(start, end - start);
    const size_t point = digits.find('.');
    const std::string_view whole = digits.substr(0, point);
    const std::string_view fraction = point == npos ? "" : digits.substr(point + 1);
    return {.leastWhole = static_cast<size_t>(std::ranges::count(whole, '0')),
            .leastDecimals = static_cast<size_t>(std::ranges::count(fraction, '0')),
            .mostDecimals = fraction.size(),
            .grouped = whole.find(',') != npos,
            .percent = picture.find('%') != npos,
            .prefix = picture.substr(0, start),
            .suffix = picture.substr(end)};
}

size_t Precision(std::string_view style, int fallback) {
    return std::clamp(Strings::ParseInt(style.substr(1)).value_or(fallback), 0, MaxPadding);
}

// Needs a style that is not empty. The first letter decides, so a picture cannot begin with one of
// these letters as its prefix.
NumberStyle ParseStyle(std::string_view style) {
    const size_t decimals = Precision(style, 2);
    switch (style.front()) {
        case 'D':
        case 'd': return {.leastWhole = std::max<size_t>(1, Precision(style, 1))};
        case 'F':
        case 'f': return {.leastDecimals = decimals, .mostDecimals = decimals};
        case 'N':
        case 'n': return {.leastDecimals = decimals, .mostDecimals = decimals, .grouped = true};
        case 'P':
        case 'p': return {.leastDecimals = decimals, .mostDecimals = decimals, .percent = true, .suffix = " %"};
        default: return ParsePicture(style);
    }
}

// Halves go away from zero.
void RoundTo(Decimal& number, size_t decimals) {
    // Cuts or pads to one digit more than is kept, and that digit alone decides: 9.996 to two
    // decimals carries through "99" and "9", leaving "0" and "00", and the last carry puts a "1"
    // in front for 10.00.
    number.fraction.resize(decimals + 1, '0');
    bool carry = number.fraction.back() >= '5';
    number.fraction.pop_back();
    for (std::string* digits : {&number.fraction, &number.whole}) {
        for (auto digit = digits->rbegin(); carry && digit != digits->rend(); ++digit) {
            carry = *digit == '9';
            *digit = carry ? '0' : static_cast<char>(*digit + 1);
        }
    }
    if (carry) {
        number.whole.insert(0, "1");
    }
}

std::string Write(Decimal number, const NumberStyle& style) {
    // Multiplies by 100 by moving two digits over the point, before rounding: 0.125 becomes 012.5,
    // which P0 writes as "13 %".
    if (style.percent) {
        number.fraction += "00";
        number.whole += number.fraction.substr(0, 2);
        number.fraction.erase(0, 2);
    }
    RoundTo(number, style.mostDecimals);
    // Drops zeros that carry no value, so that the padding below puts back just those the style
    // demands: 1.50 under "0.0#" reads "1.5", and 2 reads "2.0". A number rounded to zero ends
    // with both parts empty and so loses its minus sign.
    number.whole.erase(0, number.whole.find_first_not_of('0'));
    number.fraction.erase(number.fraction.find_last_not_of('0') + 1);
    const bool showsSign = number.negative && !(number.whole.empty() && number.fraction.empty());

    std::string digits = Strings::PadLeft(number.whole, style.leastWhole, '0');
    // Works from the right, so the places still to come do not shift: 1234567 becomes 1234,567 and
    // then 1,234,567.
    for (size_t end = digits.size(); style.grouped && end > 3; end -= 3) {
        digits.insert(end - 3, ",");
    }
    const std::string fraction = Strings::PadRight(number.fraction, style.leastDecimals, '0');
    return fmt::format("{}{}{}{}{}{}", showsSign ? "-" : "", style.prefix, digits, fraction.empty() ? "" : ".",
                       fraction, style.suffix);
}

// Kept apart for float and double, since the shortest digits depend on the type: 0.1f gives "0.1",
// but widened to double first it would give 0.10000000149011612.
template <class Real>
std::string WriteReal(Real value, std::string_view style) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Infinity" : "Infinity";
    }
    if (style.empty()) {
        // The comparison also holds for negative zero, which thus reads "0".
        return fmt::format("{}", value == 0 ? 0 : value);
    }
    char buffer[400];
    // Gives the shortest digits that read back as the same value, so F2 turns 2.675 into "2.68"
    // although the stored double lies slightly below it. The buffer has room to spare: the largest
    // double takes 309 characters and the smallest positive one 326.
    const auto written = std::to_chars(buffer, std::end(buffer), std::abs(value), std::chars_format::fixed);
    const std::vector<std::string> parts = Strings::Split({buffer, written.ptr}, ".");
    return Write({value<0, parts[0], parts.size()> 1 ? parts[1] : ""}, ParseStyle(style));
}

std::string WritePlace(std::string_view place, std::span<const detail::FormatArgument> arguments) {
    // The colon is found first, so that a comma within the style, as in "{0:#,0}", is not taken
    // for a width.
    const size_t colon = place.find(':');
    const std::string_view head = place.substr(0, colon);
    const size_t comma = head.find(',');
    const std::optional<int> index = Strings::ParseInt(head.substr(0, comma));
    const std::optional<int> width = comma == npos ? 0 : Strings::ParseInt(head.substr(comma + 1));
    // A negative index becomes a huge size_t in the cast and fails the same test as one past the
    // end.
    if (!index || static_cast<size_t>(*index) >= arguments.size() || !width || *width < -MaxPadding ||
        *width > MaxPadding) {
        throw FormatError("No argument fits {" + std::string(place) + "}");
    }
    const detail::FormatArgument& argument = arguments[*index];
    const std::string text = argument.write(argument.value, colon == npos ? "" : place.substr(colon + 1));
    return *width < 0 ? Strings::PadRight(text, -*width) : Strings::PadLeft(text, *width);
}

} // namespace

// The magnitude comes apart from the sign, so the lowest 64-bit integer fits, and the digits never
// pass through a double. For -255, "X4" gives "-00FF": the sign is not counted among the digits.
std::string detail::FormatInteger(uint64_t magnitude, bool negative, std::string_view style) {
    if (style.empty()) {
        return (negative ? "-" : "") + std::to_string(magnitude);
    }
    if (style.front() == 'X' || style.front() == 'x') {
        const std::string hex = fmt::format("{}{:0{}x}", negative ? "-" : "", magnitude, Precision(style, 1));
        return style.front() == 'X' ? Strings::ToUpper(hex) : hex;
    }
    return Write({negative, std::to_string(magnitude), ""}, ParseStyle(style));
}

std::string detail::FormatReal(float value, std::string_view style) {
    return WriteReal(value, style);
}
std::string detail::FormatReal(double value, std::string_view style) {
    return WriteReal(value, style);
}

std::string detail::FormatComponents(const float* components, int count, std::string_view style) {
    std::vector<std::string> parts;
    for (int i = 0; i < count; ++i) {
        parts.push_back(WriteReal(components[i], style.empty() ? "F2" : style));
    }
    return "(" + Strings::Join(parts, ", ") + ")";
}

std::string detail::FormatArguments(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string result;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char character = pattern[i];
        if (character != '{' && character != '}') {
            result += character;
        } else if (i + 1 < pattern.size() && pattern[i + 1] == character) {
            // Writes one brace and steps over the first; the loop steps over the second. "{{{0}}}"
            // with 5 thus gives "{5}".
            result += pattern[i++];
        } else {
            const size_t close = pattern.find('}', i);
            if (character == '}' || close == npos) {
                throw FormatError("Unmatched brace in \"" + std::string(pattern) + "\"");
            }
            result += WritePlace(pattern.substr(i + 1, close - i - 1), arguments);
            i = close;
        }
    }
    return result;
}

// The erased arguments point into the caller's strings, which need to live only until this
// returns. Strings ignore a style, but a width still pads them.
std::string FormatList(std::string_view pattern, const std::vector<std::string>& arguments) {
    std::vector<detail::FormatArgument> erased;
    for (const std::string& argument : arguments) {
        erased.push_back({&argument, &detail::WriteArgument<std::string>});
    }
    return detail::FormatArguments(pattern, erased);
}
