#pragma once

#include "engine/base/DateTime.h"

// Moments as the server and live events carry them: seconds or milliseconds since 1970, UTC.
namespace DateTimeUtils {

inline constexpr DateTime EPOCH = DateTime::UnixEpoch();

// Now, by the device's clock.
int EpochTimeSeconds();
// Now, by the device's clock and in its time zone.
DateTime LocalNow();

inline DateTime FromMillisSinceEpoch(int64_t milliseconds) {
    return DateTime::FromUnixMilliseconds(milliseconds);
}
inline DateTime FromSecondsSinceEpoch(int64_t seconds) {
    return DateTime::FromUnixSeconds(seconds);
}
// To the nearest; halves go to the even neighbour.
int64_t ToMillisSinceEpoch(DateTime moment);
int64_t ToSecondsSinceEpoch(DateTime moment);

} // namespace DateTimeUtils
