/*
 * Checks how text is formatted, parsed, matched and measured, with dates and time spans included
 * because they are written and read through patterns as well. Most tests compare a result with the
 * exact string expected, and lists of broken inputs check how each helper refuses them.
 */
#include "engine/base/DateTime.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/base/TextPattern.h"
#include "engine/base/Utf8.h"

#include <gtest/gtest.h>

TEST(Format, FillsPlacesInAnyOrder) {
    // Doubled braces stand for one, so the middle part gives a brace, the value 7 and a closing
    // brace.
    EXPECT_EQ(Format("{1} {0} {{{1}}} {2}", "a", 7, true), "7 a {7} True");
    EXPECT_EQ(Format("[{0,3}|{0,-3}]", 5), "[  5|5  ]");
    EXPECT_EQ(Format("{0} {1} {2}", 0.1f, 2.0, INT64_MIN), "0.1 2 -9223372036854775808");
    // Just one argument is passed, so place 1 is already out of range.
    for (const char* broken : {"{1}", "{0", "}", "{x}", "{-1}", "{0,99999999}"}) {
        EXPECT_THROW(Format(broken, 1), FormatError) << broken;
    }
}

TEST(Format, NumberStyles) {
    // Halves round away from zero here, so 2.5 gives 3. The double nearest 9.995 lies slightly
    // below it, yet 10.00 is expected, so rounding goes by the decimal digits. A negative number
    // that rounds to zero loses its sign.
    const std::tuple<double, const char*, const char*> cases[] = {
        {3, "00", "03"},          {-3, "D2", "-03"},    {2.5, "0", "3"},       {9.995, "F2", "10.00"},
        {-0.001, "0.00", "0.00"}, {1.5, "0.##", "1.5"}, {0.256, "P0", "26 %"}, {1234567, "N0", "1,234,567"},
    };
    for (const auto& [value, style, expected] : cases) {
        EXPECT_EQ(ToText(value, style), expected);
    }
    EXPECT_EQ(ToText(10, "X2"), "0A");
}

TEST(Strings, ParsesOnlyWholeNumbers) {
    EXPECT_EQ(Strings::ParseInt(" +12 "), 12);
    EXPECT_EQ(Strings::ParseFloat("-1.5e1"), -15.f);
    // The last text is one more than the largest 32-bit int, and it is refused rather than
    // wrapped.
    for (const char* broken : {"", "1x", "1.5", "+-1", "2147483648"}) {
        EXPECT_FALSE(Strings::ParseInt(broken)) << broken;
    }
}

TEST(Strings, CaseAndSpaceReachBeyondAscii) {
    EXPECT_EQ(Strings::ToUpper("éжi"), "ÉЖI");
    EXPECT_EQ(Strings::Trim("\u3000 a b\u00A0\n"), "a b");
}

TEST(TextPattern, LooksBehindAndReplacesLiterally) {
    const TextPattern capitals("(?<!^)(?=[A-Z])");
    // The pattern matches empty places before a capital, except at the very start, so underscores
    // are put in and no letter is lost.
    EXPECT_EQ(capitals.ReplaceAll("ABCdEf", "_"), "A_B_Cd_Ef");
    EXPECT_EQ(TextPattern("a+").ReplaceAll("caaat", "$&\\1"), "c$&\\1t");
    EXPECT_THROW(TextPattern("(unclosed"), std::invalid_argument);
}

TEST(Utf8, CountsWideCodePointsTwiceInUtf16) {
    const std::string text = "aé€\U0001F600";
    EXPECT_EQ(Utf8::Length(text), 4u);
    EXPECT_EQ(Utf8::Utf16Length(text), 5u);
    // The last character takes two UTF-16 units, the fourth and fifth. A limit of 4 would split
    // them, so the whole character goes.
    EXPECT_EQ(Utf8::TruncateUtf16(text, 4), "aé€");
    EXPECT_EQ(Utf8::FromUtf16(Utf8::ToUtf16(text)), text);
    for (const char* broken : {"\x80", "\xC0\x80", "\xE2\x82", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        EXPECT_FALSE(Utf8::IsValid(broken));
    }
}

TEST(DateTime, ReadsAndWritesTheCalendar) {
    const DateTime moment = *DateTime::Parse("2024-03-01T01:30:05.25+02:00");
    // Taking off the two hours of offset moves the time to the evening before, which is 29
    // February in a leap year.
    EXPECT_EQ(moment.ToString(), "2024-02-29T23:30:05.25Z");
    EXPECT_EQ(moment.ToUnixMilliseconds(), 1709249405250);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(1709249405250), moment);
    EXPECT_EQ(moment.Weekday(), DayOfWeek::Thursday);
    // February 2025 has no 29th day, so the date falls back to the 28th instead of spilling into
    // March.
    EXPECT_EQ(Format("{0:yyyy/MM/dd h:mm tt}", moment.AddMonths(12)), "2025/02/28 11:30 PM");
    EXPECT_EQ(DateTime().ToString(), "0001-01-01T00:00:00Z");
    // A count of seconds far beyond the calendar stops at its last year.
    EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MAX).Year(), 9999);
    for (const char* broken : {"", "2023-02-29", "2023-13-01", "2023-01-01T25:00", "2023-01-01x"}) {
        EXPECT_FALSE(DateTime::Parse(broken)) << broken;
    }
}

TEST(TimeSpan, ComponentsShareItsSign) {
    // The seconds are one day, one hour, one minute and 1.5 seconds, all negative.
    const TimeSpan span = TimeSpan::FromSeconds(-90061.5);
    EXPECT_EQ(span.Hours(), -1);
    EXPECT_EQ(span.ToString(), "-1.01:01:01.5000000");
    // A custom pattern writes neither the sign nor the day unless asked.
    EXPECT_EQ(span.ToString("hh\\:mm\\:ss\\:fff"), "01:01:01:500");
}
