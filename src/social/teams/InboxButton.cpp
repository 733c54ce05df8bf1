/*
 * Shows how many messages are unclaimed and hides the notification at zero, once at the start and
 * again at each inbox signal.
 */
#include "social/teams/InboxButton.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Label.h"
#include "social/teams/InboxManager.h"

DESCRIBE(InboxButton) {
    FIELDS(m_notification, m_count);
    INJECTS(m_inboxManager);
}

void InboxButton::OnStart() {
    // Held until OnDestroy rather than OnDisable, so the count is kept up while the button is
    // disabled.
    m_inboxManager->OnInboxUpdated.Add(m_listening, [this] { Show(); });
    Show();
}

void InboxButton::OnDestroy() {
    m_listening.Reset();
}

void InboxButton::Show() {
    const int count = m_inboxManager->InboxMessageCount();
    m_notification->SetActive(count > 0);
    m_count->SetText(std::to_string(count));
}
