/*
 * Shows the plate only while the device has no dialog open, checked in Init and again at each
 * DialogChanged.
 */
#include "ui/popups/generic/SpinnerPopup.h"

#include "engine/device/DesktopDevice.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

DESCRIBE(SpinnerPopup) {
    FIELDS(m_plate);
}

void SpinnerPopup::Init(const ContentTable& content) {
    Super::Init(content);
    DesktopDevice::Current().DialogChanged.Add(this, &SpinnerPopup::ShowPlate);
    // A dialog may already be open, and the listener only hears of later changes.
    ShowPlate();
}

void SpinnerPopup::ShowPlate() {
    m_plate->SetActive(DesktopDevice::Current().OpenDialog() == nullptr);
}

void SpinnerPopup::BackButtonPress() {
    if (GetContentValue("debugAllowClosing", false)) {
        Super::BackButtonPress();
    }
}
