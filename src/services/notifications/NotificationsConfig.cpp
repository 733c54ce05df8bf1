/*
 * Lists the configuration's fields for reflection and finds one notification's entry by its id.
 */
#include "services/notifications/NotificationsConfig.h"

#include "engine/reflect/Describe.h"

DESCRIBE(NotificationsConfigData::LocalNotificationData) {
    FIELDS(Id, Enabled, InternalId, Title, Message);
}

DESCRIBE(NotificationsConfigData) {
    FIELDS(Id, NotificationsEnabled, MinutesBeforeEndNotification, PermissionQuerySagaLevels, Notifications);
}

DESCRIBE(NotificationsConfig) {
    FIELDS(m_data);
}

const NotificationsConfigData::LocalNotificationData* NotificationsConfig::GetNotificationData(
    const std::string& id) const {
    const auto& entries = Data().Notifications;
    // Scans in list order, so the first of two entries with one Id wins. The result points at the
    // entry itself, not at a copy.
    const auto found = std::ranges::find(entries, id, &NotificationsConfigData::LocalNotificationData::Id);
    return found == entries.end() ? nullptr : &*found;
}
