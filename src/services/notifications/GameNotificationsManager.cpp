#include "services/notifications/GameNotificationsManager.h"

#include "engine/reflect/Describe.h"

DESCRIBE(GameNotificationsManager) {}
