/*
 * Turns a failed integer parse into an exception, and derives both time differences from one
 * truncated count of seconds.
 */
#include "core/util/platform/JavaCompatibility.h"

#include "engine/base/Math.h"
#include "engine/base/Strings.h"

int JavaCompatibility::ParseInt(std::string_view text) {
    if (const std::optional<int> value = Strings::ParseInt(text)) {
        return *value;
    }
    throw std::invalid_argument("Not a 32-bit integer: " + std::string(text));
}

int JavaCompatibility::TimeDifferenceSeconds(DateTime a, DateTime b) {
    return Math::TruncateToInt((b - a).TotalSeconds());
}

int JavaCompatibility::TimeDifferenceMinutes(DateTime a, DateTime b) {
    // Integer division also truncates towards zero: -119.9 seconds become -119, then -1 minute.
    return TimeDifferenceSeconds(a, b) / 60;
}
