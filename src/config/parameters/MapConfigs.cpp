/*
 * Names the fields of the map's three records for the reflection layer; their defaults stay in the
 * header.
 */
#include "config/parameters/MapConfigs.h"

#include "engine/reflect/Describe.h"

DESCRIBE(MetaFlowConfig) {
    FIELDS(StarBoxDialogEnabled, TapToRevealEnabled, MoonBubblesEnabled);
}

DESCRIBE(ChapterBrowserConfig) {
    FIELDS(imageChangeTime, zoomInTime);
}

DESCRIBE(PreLevelExtraBirdConfig) {
    FIELDS(Enabled, UnlockLevel, ShowPreLevelPopup);
}
