/*
 * Lists for reflection the intro settings that it knows by name.
 */
#include "app/intro/IntroConfig.h"

#include "engine/reflect/Describe.h"

DESCRIBE(IntroConfig) {
    FIELDS(welcomeStarChestEnabled, directToLevel, introMode);
}
