/*
 * At awake, ties the click of the Button on the same object to a call that shows the settings
 * popup.
 */
#include "meta/map/lobby/SettingsButton.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "services/settings/SettingsPopup.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(SettingsButton) {}

void SettingsButton::OnAwake() {
    GetComponent<Button>()->OnClick().Add(this, &SettingsButton::OpenSettings);
}

void SettingsButton::OpenSettings() {
    PopupHost::Show<SettingsPopup>();
}
