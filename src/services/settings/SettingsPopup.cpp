#include "services/settings/SettingsPopup.h"

#include "engine/reflect/Describe.h"

DESCRIBE(SettingsPopup) {}
