/*
 * Offers the update button only when the configured store address isn't empty, and reads that same
 * address again when the button is clicked.
 */
#include "level/results/complete/NoMoreLevelsPopup.h"

#include "config/parameters/MetaGameParameters.h"
#include "engine/device/Device.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

DESCRIBE(NoMoreLevelsPopup) {
    FIELDS(m_updateButton);
    METHODS(OnClickUpdate);
}

void NoMoreLevelsPopup::OnStart() {
    Super::OnStart();
    m_updateButton->SetActive(!m_metaGameParameters->Data().storeUrlGoogle.empty());
}

void NoMoreLevelsPopup::OnClickUpdate() {
    Device::Current().OpenUrl(m_metaGameParameters->Data().storeUrlGoogle);
}
