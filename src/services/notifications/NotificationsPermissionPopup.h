#pragma once

#include "ui/popups/Popup.h"

// Asks whether the game may send notifications. TODO(notifications): it is empty, and closes by itself.
class NotificationsPermissionPopup : public UI::Popup {
    DESCRIBED(NotificationsPermissionPopup, UI::Popup)

public:
    // Completes when the answer has been dealt with.
    Observable<> DoneAsObservable() const { return OnCloseAsObservable(); }

private:
    void OnAppeared() override;
};
