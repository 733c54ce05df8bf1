/*
 * Names the two avatar settings for the reflection layer.
 */
#include "config/parameters/CustomAvatarConfig.h"

#include "engine/reflect/Describe.h"

DESCRIBE(CustomAvatarConfig) {
    FIELDS(unlockAvatarIds, defaultAvatarId);
}
