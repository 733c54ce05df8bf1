/*
 * Registers the class for reflection with no fields, as it has none.
 */
#include "config/cheats/CoreCheatManagerRelease.h"

#include "engine/reflect/Describe.h"

DESCRIBE(CoreCheatManagerRelease) {}
