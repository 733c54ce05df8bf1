/*
 * Holds a length of time as one signed 64-bit tick count, from which the components and totals are
 * computed on demand. The factories for units and the multiplication go through FromUnits(), which
 * rounds to the nearest tick and saturates. Sums saturate in operator+, and differences are sums
 * with the negated span. The private constructor keeps the range symmetric, which is what makes
 * negation possible for every span.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

// A signed length of time, in ticks of 100 nanoseconds.
class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = TicksPerMillisecond * 1000;
    static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr int64_t TicksPerDay = TicksPerHour * 24;

    constexpr TimeSpan() = default;

    static constexpr TimeSpan Zero() { return {}; }
    static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
    static constexpr TimeSpan FromMilliseconds(double count) { return FromUnits(count, TicksPerMillisecond); }
    static constexpr TimeSpan FromSeconds(double count) { return FromUnits(count, TicksPerSecond); }
    static constexpr TimeSpan FromMinutes(double count) { return FromUnits(count, TicksPerMinute); }
    static constexpr TimeSpan FromHours(double count) { return FromUnits(count, TicksPerHour); }
    static constexpr TimeSpan FromDays(double count) { return FromUnits(count, TicksPerDay); }

    constexpr int64_t Ticks() const { return m_ticks; }
    // The components, truncated towards zero; all have the span's sign.
    constexpr int Days() const { return static_cast<int>(m_ticks / TicksPerDay); }
    // Division and remainder both truncate towards zero, so a span of -90 minutes gives Hours() -1
    // and Minutes() -30.
    constexpr int Hours() const { return static_cast<int>(m_ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(m_ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(m_ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(m_ticks / TicksPerMillisecond % 1000); }

    // The ticks become a double before the division, so the fraction survives: 90 minutes are 1.5
    // total hours.
    constexpr double TotalDays() const { return static_cast<double>(m_ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(m_ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(m_ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(m_ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(m_ticks) / TicksPerMillisecond; }

    // Runs of d, h, m, s and f stand for the components, without sign; a backslash keeps the next character. With no
    // style: "[-][d.]hh:mm:ss[.fffffff]".
    std::string ToString(std::string_view style = {}) const;

    // Arithmetic saturates instead of overflowing.
    constexpr TimeSpan operator-() const { return TimeSpan(-m_ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const {
        // The limit is tested by subtraction before adding, because signed overflow is undefined
        // and could not be detected afterwards.
        if (other.m_ticks > 0 && m_ticks > INT64_MAX - other.m_ticks) {
            return MaxValue();
        }
        if (other.m_ticks < 0 && m_ticks < -INT64_MAX - other.m_ticks) {
            return -MaxValue();
        }
        return TimeSpan(m_ticks + other.m_ticks);
    }
    constexpr TimeSpan operator-(TimeSpan other) const { return *this + -other; }
    // The ticks pass through a double, which is exact up to 2^53 ticks, about 28 years; longer
    // spans may be off by some ticks. A NaN factor gives Zero().
    constexpr TimeSpan operator*(double factor) const { return FromUnits(static_cast<double>(m_ticks) * factor, 1); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    // INT64_MIN has no positive counterpart, so it is raised to -INT64_MAX; negating a span can
    // then never overflow.
    constexpr explicit TimeSpan(int64_t ticks) : m_ticks(ticks < -INT64_MAX ? -INT64_MAX : ticks) {}

    // Whole units are multiplied as integers, so that long spans lose nothing.
    static constexpr TimeSpan FromUnits(double count, int64_t ticksPerUnit) {
        // Negative counts are mirrored, so halves round away from zero on both sides and the code
        // below sees no negative count.
        if (count < 0) {
            return -FromUnits(-count, ticksPerUnit);
        }
        // Written as a negated comparison so that NaN is caught here too and becomes Zero(). A
        // count below the quotient leaves room for a fraction that rounds up to a whole unit.
        if (!(count < static_cast<double>(INT64_MAX / ticksPerUnit))) {
            return count > 0 ? MaxValue() : Zero();
        }
        const auto whole = static_cast<int64_t>(count);
        const double fractionTicks = (count - static_cast<double>(whole)) * static_cast<double>(ticksPerUnit);
        // FromSeconds(1.5) has whole 1 and a fraction of 5,000,000 ticks, together 15,000,000.
        return TimeSpan(whole * ticksPerUnit + static_cast<int64_t>(fractionTicks + 0.5));
    }

    int64_t m_ticks = 0;
};
