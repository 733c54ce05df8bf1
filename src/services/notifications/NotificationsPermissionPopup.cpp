/*
 * Turns the player's answer into one completion of the done subject: yes completes it from the
 * callback of the permission request, any other close completes it at once.
 */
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
        // Set before Close, since the close handler below reads it and would otherwise complete
        // before the device has answered.
        m_answeredYes = true;
        Close();
        m_notificationsManager->SetNotificationsPermission(true, true,
                                                           {Owner::Run(), [done = m_doneSubject] { done.Complete(); }});
    });
    m_noButton->Clicks().First().Subscribe(this, [this] { Close(); });
    // Every other close, the back key's too, answers no: whoever waits on the question must go on.
    OnCloseAsObservable().Subscribe(this, [this] {
        if (!m_answeredYes) m_doneSubject.Complete();
    });
}
