/*
 * Names the three introduction settings for the reflection layer.
 */
#include "config/parameters/IntroConfig.h"

#include "engine/reflect/Describe.h"

DESCRIBE(IntroConfig) {
    FIELDS(welcomeStarChestEnabled, directToLevel, introMode);
}
