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
