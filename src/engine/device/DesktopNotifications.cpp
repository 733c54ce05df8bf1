#include "engine/device/DesktopNotifications.h"

#include <algorithm>

#include "engine/base/Json.h"
#include "engine/device/KeyValueStore.h"
#include "engine/scene/Time.h"

namespace {

constexpr std::string_view StoreKey = "device.notifications";
// Above the ids that the game chooses for itself.
constexpr int FirstFreshId = 1'000'000;

Json ToJson(const DeviceNotification& notification) {
    return Json::Object({{"id", *notification.id},
                         {"channel", notification.channel},
                         {"title", notification.title},
                         {"body", notification.body},
                         {"intentData", notification.intentData},
                         {"badgeNumber", notification.badgeNumber},
                         {"delivery", notification.deliveryUtcMilliseconds}});
}

DeviceNotification FromJson(const Json& json) {
    return {.id = json["id"].IntOr(0),
            .channel = json["channel"].StringOr(""),
            .title = json["title"].StringOr(""),
            .body = json["body"].StringOr(""),
            .intentData = json["intentData"].StringOr(""),
            .badgeNumber = json["badgeNumber"].IntOr(0),
            .deliveryUtcMilliseconds = json["delivery"].Int64Or(0)};
}

void Remove(std::vector<DeviceNotification>& notifications, int id) {
    std::erase_if(notifications, [id](const DeviceNotification& notification) { return notification.id == id; });
}

bool IsDue(const DeviceNotification& notification) {
    return notification.deliveryUtcMilliseconds <= Time::UtcMilliseconds();
}

} // namespace

DesktopNotifications::DesktopNotifications() {
    const std::optional<Json> stored = Json::TryParse(KeyValueStore::GetString(StoreKey));
    if (!stored || !stored->IsArray()) return;
    for (const Json& entry : stored->Items()) {
        const DeviceNotification notification = FromJson(entry);
        (IsDue(notification) ? m_displayed : m_scheduled).push_back(notification);
    }
    Store();
}

int DesktopNotifications::Schedule(DeviceNotification notification) {
    int freshId = FirstFreshId;
    for (const DeviceNotification& other : m_scheduled)
        freshId = std::max(freshId, *other.id + 1);
    const int id = notification.id.value_or(freshId);
    notification.id = id;
    Remove(m_scheduled, id);
    m_scheduled.push_back(std::move(notification));
    Store();
    return id;
}

void DesktopNotifications::Cancel(int id) {
    Remove(m_scheduled, id);
    Store();
}

void DesktopNotifications::CancelAllScheduled() {
    m_scheduled.clear();
    Store();
}

void DesktopNotifications::Dismiss(int id) {
    Remove(m_displayed, id);
}

void DesktopNotifications::DeliverDue() {
    const auto due = std::ranges::find_if(m_scheduled, IsDue);
    if (due == m_scheduled.end()) return;
    const DeviceNotification notification = *due;
    Cancel(*notification.id);
    if (!m_authorized) return;
    m_displayed.push_back(notification);
    Received(notification);
}

void DesktopNotifications::Store() const {
    Json list = Json::Array();
    for (const DeviceNotification& notification : m_scheduled)
        list.Add(ToJson(notification));
    KeyValueStore::SetString(StoreKey, list.Dump());
}
