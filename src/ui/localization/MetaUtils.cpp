/*
 * Breaks a time span into one or two units and fills the localized text for them. The parsers
 * differ in whether they look at the days first and whether they drop a smaller unit that is zero.
 * Days and hours are also the last resort when no smaller unit is left. CountDown repeats the
 * formatting on a timer that lives in the caller's bag.
 */
#include "ui/localization/MetaUtils.h"

#include "engine/async/Subscription.h"
#include "engine/async/Wait.h"
#include "ui/localization/Localizer.h"
#include "ui/localization/TextArguments.h"

namespace {

struct SingleUnitTexts {
    const char* hours;
    const char* minutes;
    const char* seconds;
};

std::string Text(const std::string& textId, const TextArguments& arguments) {
    return Kestrom::Localizer::Localize(textId, arguments);
}

std::string DaysAndHours(TimeSpan span) {
    return Text("TIME/dayHour", {{"Days", span.Days()}, {"Hours", span.Hours()}});
}

bool IsWithinADay(TimeSpan span) {
    // Less than a second, zero and below included, does not count, so ParseTime gives it as days
    // and hours.
    return span.TotalSeconds() >= 1 && span.Days() < 1;
}

// These two leave the days out.
std::string TwoUnits(TimeSpan span) {
    if (span.Hours() > 0) return Text("TIME/hourMin", {{"Hours", span.Hours()}, {"Minutes", span.Minutes()}});
    return Text("TIME/minSec", {{"Minutes", span.Minutes()}, {"Seconds", span.Seconds()}});
}

// 2:05:00 gives hours and minutes, 2:00:30 hours alone, 0:05:00 minutes alone.
std::string FewestUnits(TimeSpan span, const SingleUnitTexts& texts) {
    if (span.Hours() > 0) return span.Minutes() > 0 ? TwoUnits(span) : Text(texts.hours, {{"0", span.Hours()}});
    if (span.Minutes() > 0) return span.Seconds() > 0 ? TwoUnits(span) : Text(texts.minutes, {{"0", span.Minutes()}});
    return span.Seconds() > 0 ? Text(texts.seconds, {{"0", span.Seconds()}}) : DaysAndHours(span);
}

} // namespace

std::string MetaUtils::ParseTime(TimeSpan span) {
    return IsWithinADay(span) ? TwoUnits(span) : DaysAndHours(span);
}

std::string MetaUtils::ParseTimeSimple(TimeSpan span) {
    return FewestUnits(span, {"TIME/hours", "TIME/minutes", "TIME/seconds"});
}

std::string MetaUtils::ParseTimeShort(TimeSpan span) {
    if (IsWithinADay(span)) return FewestUnits(span, {"TIME/hoursShort", "TIME/minutesShort", "TIME/secondsShort"});
    // 3 days and 40 minutes reads as days alone, 3 days and 5 hours as both.
    return span.Days() > 0 && span.Hours() < 1 ? Text("GENERIC/days", {{"d", span.Days()}}) : DaysAndHours(span);
}

void MetaUtils::CountDown(SubscriptionBag& owner, std::function<TimeSpan()> left,
                          std::function<void(const std::string&)> show) {
    // Holds the owner by reference, so the bag must outlive the ticks.
    const auto tick = [&owner, left = std::move(left), show = std::move(show)] {
        const TimeSpan span = left();
        // Zero goes straight to TwoUnits, because ParseTime would write it in days and hours. A
        // negative span shows as zero too.
        show(span > TimeSpan() ? ParseTime(span) : TwoUnits(TimeSpan()));
        if (span <= TimeSpan()) owner.Clear();
    };
    tick();
    Every(owner, RealSeconds(1), tick);
}
