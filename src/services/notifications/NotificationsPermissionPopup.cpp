#include "services/notifications/NotificationsPermissionPopup.h"

#include "services/notifications/GameNotificationsManager.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"

DESCRIBE(NotificationsPermissionPopup) {
    FIELDS(m_yesButton, m_noButton);
    INJECTS(m_notificationsManager);
}

void NotificationsPermissionPopup::Init(const ContentTable& content) {
    Super::Init(content);
    m_yesButton->Clicks().First().Subscribe(this, [this] {
        Close();
        m_notificationsManager->SetNotificationsPermission(true, true,
                                                           {Owner::Run(), [done = m_doneSubject] { done.Complete(); }});
    });
    m_noButton->Clicks().First().Subscribe(this, [this] {
        Close();
        m_doneSubject.Complete();
    });
}
