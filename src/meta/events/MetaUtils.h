#pragma once

#include <string>
#include "engine/base/TimeSpan.h"

// Remaining time as the player reads it.
namespace MetaUtils {

// Always two units: days and hours, hours and minutes, or minutes and seconds.
std::string ParseTime(TimeSpan span);
// One unit when the smaller one is zero. Days show only when there is nothing else.
std::string ParseTimeSimple(TimeSpan span);
// One abbreviated unit when the smaller one is zero.
std::string ParseTimeShort(TimeSpan span);

} // namespace MetaUtils
