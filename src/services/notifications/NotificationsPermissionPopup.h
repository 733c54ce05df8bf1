#pragma once

#include "engine/inject/Inject.h"
#include "ui/popups/Popup.h"

class IGameNotificationsManager;

// Asks whether the game may send notifications. Any close but yes is a no, which changes no setting.
class NotificationsPermissionPopup : public UI::Popup {
    DESCRIBED(NotificationsPermissionPopup, UI::Popup)

public:
    void Init(const ContentTable& content) override;
    // Completes when the answer has been dealt with.
    Observable<> DoneAsObservable() const { return m_doneSubject; }

private:
    Ref<Button> m_yesButton;
    Ref<Button> m_noButton;
    Inject<IGameNotificationsManager> m_notificationsManager;
    Subject<> m_doneSubject;
    bool m_answeredYes = false;
};
