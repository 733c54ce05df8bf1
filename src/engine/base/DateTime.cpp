#include "engine/base/DateTime.h"

#include "engine/base/Strings.h"

#include <algorithm>
#include <chrono>

namespace {

namespace chrono = std::chrono;

constexpr size_t FractionDigits = 7;
constexpr int64_t EpochTicks = DateTime::UnixEpoch().Ticks();

chrono::year_month_day Calendar(DateTime moment) {
    return chrono::sys_days(chrono::days((moment.Date() - DateTime::UnixEpoch()).Days()));
}

std::string Digits(int64_t value, size_t width) {
    return Strings::PadLeft(std::to_string(value), width, '0');
}

// Replaces each run of one character by what `field` makes of it, if anything.
template <class Field>
std::string WriteFields(std::string_view style, TimeSpan time, Field field) {
    const std::string fraction = Digits(time.Ticks() % TimeSpan::TicksPerSecond, FractionDigits);
    std::string text;
    while (!style.empty()) {
        const char letter = style.front();
        size_t run = std::min(style.find_first_not_of(letter), style.size());
        if (letter == '\\') {
            text += style.substr(1, 1);
            run = std::min<size_t>(2, style.size());
        } else if (letter == 'm' || letter == 's') {
            text += Digits(letter == 'm' ? time.Minutes() : time.Seconds(), run);
        } else if (letter == 'f') {
            text += fraction.substr(0, run);
        } else if (letter == 'F') {
            const std::string shown = fraction.substr(0, fraction.find_last_not_of('0', run - 1) + 1);
            if (shown.empty() && text.ends_with('.')) {
                text.pop_back();
            }
            text += shown;
        } else {
            text += field(letter, run).value_or(std::string(run, letter));
        }
        style.remove_prefix(run);
    }
    return text;
}

// Takes the pieces of a date off the front of a text, and remembers whether all were well formed.
struct DateReader {
    std::string_view rest;
    bool valid = true;

    bool Skip(char character) {
        const bool found = rest.starts_with(character);
        rest.remove_prefix(found ? 1 : 0);
        return found;
    }

    std::string_view TakeDigits(size_t most) {
        const std::string_view digits = rest.substr(0, std::min(most, rest.find_first_not_of("0123456789")));
        rest.remove_prefix(digits.size());
        return digits;
    }

    int Number(size_t width, int min, int max) {
        const std::string_view digits = TakeDigits(width);
        const int value = Strings::ParseInt(digits).value_or(min);
        valid = valid && digits.size() == width && value >= min && value <= max;
        return std::clamp(value, min, max);
    }

    TimeSpan HoursAndMinutes() {
        const TimeSpan hours = TimeSpan::FromHours(Number(2, 0, 23));
        Skip(':');
        return hours + TimeSpan::FromMinutes(Number(2, 0, 59));
    }

    TimeSpan UtcTime() {
        TimeSpan time = HoursAndMinutes();
        if (Skip(':')) {
            time += TimeSpan::FromSeconds(Number(2, 0, 59));
        }
        if (Skip('.')) {
            std::string fraction(TakeDigits(rest.size()));
            fraction.resize(FractionDigits, '0');
            time += TimeSpan::FromTicks(*Strings::ParseInt(fraction));
        }
        if (Skip('+')) {
            return time - HoursAndMinutes();
        }
        if (Skip('-')) {
            return time + HoursAndMinutes();
        }
        Skip('Z');
        return time;
    }
};

} // namespace

std::string TimeSpan::ToString(std::string_view style) const {
    const TimeSpan length = m_ticks < 0 ? -*this : *this;
    if (style.empty()) {
        const std::string days = length.Days() > 0 ? length.ToString("d.") : "";
        const std::string fraction = m_ticks % TicksPerSecond != 0 ? length.ToString(".fffffff") : "";
        return (m_ticks < 0 ? "-" : "") + days + length.ToString("hh:mm:ss") + fraction;
    }
    return WriteFields(style, length, [&](char letter, size_t run) -> std::optional<std::string> {
        if (letter != 'd' && letter != 'h') {
            return std::nullopt;
        }
        return Digits(letter == 'd' ? length.Days() : length.Hours(), run);
    });
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    const chrono::sys_days firstOfMonth = chrono::year(year) / month / 1;
    const auto days = static_cast<double>(firstOfMonth.time_since_epoch().count() + day - 1);
    *this = UnixEpoch().AddDays(days).AddHours(hour).AddMinutes(minute).AddSeconds(second).AddMilliseconds(millisecond);
}

// Every count that is within the calendar's range is exact as a double.
DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    return UnixEpoch().AddSeconds(static_cast<double>(seconds));
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
    return UnixEpoch().AddMilliseconds(static_cast<double>(milliseconds));
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    DateReader reader{text};
    const int year = reader.Number(4, 1, 9999);
    reader.Skip('-');
    const int month = reader.Number(2, 1, 12);
    reader.Skip('-');
    DateTime moment(year, month, reader.Number(2, 1, DaysInMonth(year, month)));
    if (reader.Skip('T') || reader.Skip(' ')) {
        moment += reader.UtcTime();
    }
    if (!reader.valid || !reader.rest.empty()) {
        return std::nullopt;
    }
    return moment;
}

int DateTime::DaysInMonth(int year, int month) {
    return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

int64_t DateTime::ToUnixSeconds() const {
    return m_ticks / TimeSpan::TicksPerSecond - EpochTicks / TimeSpan::TicksPerSecond;
}

int64_t DateTime::ToUnixMilliseconds() const {
    return m_ticks / TimeSpan::TicksPerMillisecond - EpochTicks / TimeSpan::TicksPerMillisecond;
}

int DateTime::Year() const {
    return static_cast<int>(Calendar(*this).year());
}
int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(Calendar(*this).month()));
}
int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(Calendar(*this).day()));
}
int DateTime::DayOfYear() const {
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

// The calendar begins on a Monday.
DayOfWeek DateTime::Weekday() const {
    return static_cast<DayOfWeek>((m_ticks / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::AddMonths(int count) const {
    const auto months = static_cast<int>(std::clamp<int64_t>(Year() * 12LL + Month() - 1 + count, 12, 9999 * 12 + 11));
    const int year = months / 12;
    const int month = months % 12 + 1;
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))) + TimeOfDay();
}

std::string DateTime::ToString(std::string_view style) const {
    const auto field = [this](char letter, size_t run) -> std::optional<std::string> {
        switch (letter) {
            case 'y': return Digits(run <= 2 ? Year() % 100 : Year(), run);
            case 'M': return Digits(Month(), run);
            case 'd': return Digits(Day(), run);
            case 'H': return Digits(Hour(), run);
            case 'h': return Digits((Hour() + 11) % 12 + 1, run);
            case 't': return Hour() < 12 ? "AM" : "PM";
            default: return std::nullopt;
        }
    };
    return WriteFields(style.empty() ? "yyyy-MM-ddTHH:mm:ss.FFFFFFFZ" : style, TimeOfDay(), field);
}
