#include "services/notifications/NotificationsPermissionPopup.h"

#include "engine/reflect/Describe.h"

DESCRIBE(NotificationsPermissionPopup) {}
