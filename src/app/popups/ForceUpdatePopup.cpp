/*
 * Opens the store address from the game parameters on a click, then closes the popup only if its
 * content allows that, which by default it does not.
 */
#include "app/popups/ForceUpdatePopup.h"

#include "config/parameters/MetaGameParameters.h"
#include "engine/device/Device.h"
#include "engine/reflect/Describe.h"

DESCRIBE(SoftForceUpdatePopup) {
    METHODS(OnClick);
}

DESCRIBE(ForceUpdatePopup) {}

void SoftForceUpdatePopup::OnClick() {
    const MetaGameParameters& parameters = *m_metaGameParameters;
    Device::Current().OpenUrl(parameters.Data().storeUrlGoogle);
    CloseIfAllowed();
}

void SoftForceUpdatePopup::CloseIfAllowed() {
    if (GetContentValue("debugAllowClosing", false)) Close();
}
