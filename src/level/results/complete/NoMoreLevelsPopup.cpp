#include "level/results/complete/NoMoreLevelsPopup.h"

#include "engine/device/Device.h"
#include "engine/reflect/Describe.h"
#include "meta/economy/config/MetaGameParameters.h"

DESCRIBE(NoMoreLevelsPopup) {
    METHODS(OnClickUpdate);
}

void NoMoreLevelsPopup::OnClickUpdate() {
    Device::Current().OpenUrl(m_metaGameParameters->Data().storeUrlGoogle);
}
