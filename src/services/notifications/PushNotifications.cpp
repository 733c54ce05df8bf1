#include "services/notifications/PushNotifications.h"

#include "engine/reflect/Describe.h"

DESCRIBE(DevicePushNotificationsManager) {}

DESCRIBE(RemoteNotificationManager) {}
