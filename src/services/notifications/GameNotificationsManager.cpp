#include "services/notifications/GameNotificationsManager.h"

#include "backend/save/IUserPrefs.h"
#include "engine/reflect/Describe.h"

DESCRIBE(GameNotificationsManager) {
    INJECTS(m_userPrefs);
}

void GameNotificationsManager::SetNotificationsPermission(bool enabled, bool fromPopup, Delegate<> callback) {
    m_userPrefs->SetBool(NotificationsEnabledKey, enabled);
    if (fromPopup) m_userPrefs->SetBool(PermissionGivenKey, true);
    m_userPrefs->Save();
    if (callback) callback();
}
