#pragma once

#include <functional>
#include <string>

#include "engine/base/TimeSpan.h"

class SubscriptionBag;

// Remaining time as the player reads it.
namespace MetaUtils {

// Always two units: days and hours, hours and minutes, or minutes and seconds.
std::string ParseTime(TimeSpan span);
// One unit when the smaller one is zero. Days show only when there is nothing else.
std::string ParseTimeSimple(TimeSpan span);
// One abbreviated unit when the smaller one is zero.
std::string ParseTimeShort(TimeSpan span);

// Shows the time left at once and then once a second, as ParseTime does, until it is up: then "0m 0s" in the player's
// language, once, and the owner's subscriptions end.
void CountDown(SubscriptionBag& owner, std::function<TimeSpan()> left, std::function<void(const std::string&)> show);

} // namespace MetaUtils
