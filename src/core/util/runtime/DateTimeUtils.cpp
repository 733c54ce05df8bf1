/*
 * Reads the current UTC time as seconds or as local time, and turns moments into whole counts
 * since EPOCH.
 */
#include "core/util/runtime/DateTimeUtils.h"

#include "engine/base/Math.h"
#include "engine/device/Device.h"
#include "engine/device/IDevice.h"
#include "engine/scene/Time.h"

namespace DateTimeUtils {

int EpochTimeSeconds() {
    // Whole division drops the rest: 1999 milliseconds give 1.
    return static_cast<int>(Time::UtcMilliseconds() / 1000);
}
DateTime LocalNow() {
    // The offset shifts the moment itself, so turning the result into epoch time would be off by
    // that much.
    return DateTime::FromUnixMilliseconds(Time::UtcMilliseconds())
        .AddMinutes(Device::Current().Profile().utcOffsetMinutes);
}
int64_t ToMillisSinceEpoch(DateTime moment) {
    return Math::RoundToInt64((moment - EPOCH).TotalMilliseconds());
}
int64_t ToSecondsSinceEpoch(DateTime moment) {
    return Math::RoundToInt64((moment - EPOCH).TotalSeconds());
}

} // namespace DateTimeUtils
