#include "services/settings/SettingsPopup.h"

#include "engine/reflect/Describe.h"
#include "ui/popups/PopupHost.h"
#include "ui/popups/generic/CreditsPopup.h"

DESCRIBE(SettingsPopup) {
    METHODS(OpenCredits);
}

void SettingsPopup::OpenCredits() {
    PopupHost::Show<CreditsPopup>();
}
