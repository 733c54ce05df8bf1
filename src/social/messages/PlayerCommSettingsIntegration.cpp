#include "social/messages/PlayerCommSettingsIntegration.h"

#include "engine/reflect/Describe.h"

DESCRIBE(PlayerCommSettingsIntegration) {}
