/*
 * Carries notifications between the game and the device's service. The game reads and sets
 * delivery times in local time, while the record holds UTC milliseconds, so both accessors shift
 * by the device's offset. Scheduling sends a copy of the record and writes the resulting id back
 * to the notification.
 */
#include "services/notifications/NotificationsPlatform.h"

#include <stdexcept>

#include "engine/device/Device.h"

namespace {

// At UTC+2 the profile gives 120 minutes, which makes 7,200,000 ms.
std::int64_t OffsetMilliseconds() {
    return std::int64_t{Device::Current().Profile().utcOffsetMinutes} * 60'000;
}

} // namespace

AndroidGameNotification::AndroidGameNotification(DeviceNotification record, int id, std::string channel)
    : DeliveredChannel(std::move(channel)), m_record(std::move(record)), m_internalId(id) {}

std::optional<int> AndroidGameNotification::BadgeNumber() const {
    return m_record.badgeNumber == -1 ? std::nullopt : std::optional(m_record.badgeNumber);
}

std::optional<DateTime> AndroidGameNotification::DeliveryTime() const {
    // Undoes the shift of SetDeliveryTime: at UTC+2, a record of 10:00 UTC reads as 12:00.
    return DateTime::FromUnixMilliseconds(m_record.deliveryUtcMilliseconds + OffsetMilliseconds());
}

void AndroidGameNotification::SetDeliveryTime(std::optional<DateTime> time) {
    if (!time) throw std::invalid_argument("value");
    m_record.deliveryUtcMilliseconds = time->ToUnixMilliseconds() - OffsetMilliseconds();
}

AndroidNotificationsPlatform::AndroidNotificationsPlatform(IDeviceNotifications& service) : m_service(service) {
    m_service.Received.Add(m_listening, [this](const DeviceNotification& delivered) {
        // A delivered record gets a new wrapper, not the object that was scheduled; a record
        // without an id gets 0.
        NotificationReceived(
            std::make_shared<AndroidGameNotification>(delivered, delivered.id.value_or(0), delivered.channel));
    });
}

AndroidNotificationsPlatform::~AndroidNotificationsPlatform() = default;

std::shared_ptr<IGameNotification> AndroidNotificationsPlatform::CreateNotification(const std::string& intentData) {
    auto notification = std::make_shared<AndroidGameNotification>(intentData);
    notification->DeliveredChannel = DefaultChannelId;
    return notification;
}

void AndroidNotificationsPlatform::ScheduleNotification(const std::shared_ptr<IGameNotification>& notification) {
    if (!notification) throw std::invalid_argument("gameNotification");
    auto* own = dynamic_cast<AndroidGameNotification*>(notification.get());
    if (!own)
        throw std::invalid_argument("Notification provided to ScheduleNotification isn't an AndroidGameNotification.");
    // Id and channel are kept beside the record, so they are written into the copy just before it
    // goes out.
    DeviceNotification record = own->Record();
    record.id = own->InternalId();
    record.channel = own->DeliveredChannel;
    const int id = m_service.Schedule(std::move(record));
    // Keeps the id the device chose, so that scheduling the same object again names the same
    // notification.
    if (!own->InternalId()) own->SetInternalId(id);
    own->Scheduled = true;
}

bool AndroidNotificationsPlatform::StartedFromNotification(std::string& title) const {
    const std::optional<DeviceNotification> launched = m_service.LaunchedFrom();
    // Leaves the caller's title untouched when no notification opened the app.
    if (!launched) return false;
    title = launched->title;
    return true;
}

void AndroidNotificationsPlatform::RegisterChannel(const GameNotificationChannel& channel) {
    m_service.RegisterChannel({channel.Id, channel.Name, channel.Description, static_cast<int>(channel.Style)});
}
