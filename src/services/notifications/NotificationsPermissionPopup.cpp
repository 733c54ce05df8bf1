#include "services/notifications/NotificationsPermissionPopup.h"

#include "engine/reflect/Describe.h"

DESCRIBE(NotificationsPermissionPopup) {}

void NotificationsPermissionPopup::OnAppeared() {
    Super::OnAppeared();
    Close();
}
