/*
 * Describes the type to the engine's reflection, listing no members.
 */
#include "tools/cheats/CoreCheatManagerRelease.h"

#include "engine/reflect/Describe.h"

DESCRIBE(CoreCheatManagerRelease) {}
