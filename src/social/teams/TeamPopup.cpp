/*
 * Describes the popup to the reflection system, with no fields.
 */
#include "social/teams/TeamPopup.h"

#include "engine/reflect/Describe.h"

DESCRIBE(TeamPopup) {}
