/*
 * Switches between two labels, a local clock time and a count of whole days, by the age of the
 * timestamp against the UTC clock. The device's offset affects only the clock text, not the age.
 */
#include "social/widgets/PlayerChatTime.h"

#include "engine/base/DateTime.h"
#include "engine/base/Format.h"
#include "engine/device/Device.h"
#include "engine/scene/Time.h"
#include "ui/localization/labels/LocalizedRichText.h"

DESCRIBE(PlayerChatTime) {
    FIELDS(m_hoursMinutes, m_days);
}

namespace {

constexpr std::int64_t MillisecondsPerDay = 86'400'000;
constexpr std::int64_t MillisecondsPerMinute = 60'000;

} // namespace

void PlayerChatTime::UpdateContent() {
    SetTime(Provider->Timestamp());
}

void PlayerChatTime::SetTime(std::int64_t time) {
    if (time == 0) {
        m_hoursMinutes->GetSceneObject()->SetActive(false);
        m_days->GetSceneObject()->SetActive(false);
        return;
    }
    const std::int64_t age = Time::UtcMilliseconds() - time;
    // The division drops the fraction toward zero: 23 hours give 0 and 49 hours give 2. A time
    // five minutes ahead of the clock also gives 0 and shows as a clock time.
    const std::int64_t days = age / MillisecondsPerDay;
    m_days->GetSceneObject()->SetActive(days > 0);
    // A time more than a day ahead of the clock shows neither.
    m_hoursMinutes->GetSceneObject()->SetActive(days == 0 && age > -MillisecondsPerDay);
    if (days == 0) {
        // With an offset of 120 minutes, 22:30 UTC is shown as 00 and 30.
        const DateTime local =
            DateTime::FromUnixMilliseconds(time + Device::Current().Profile().utcOffsetMinutes * MillisecondsPerMinute);
        m_hoursMinutes->SetArgument("hours", Format("{0:D2}", local.Hour()));
        m_hoursMinutes->SetArgument("minutes", Format("{0:D2}", local.Minute()));
    } else if (days > 0) {
        m_days->SetArgument("days", static_cast<int>(days));
    }
}
