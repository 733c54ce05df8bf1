/*
 * Registers the type for reflection; its behaviour is inline in the header.
 */
#include "tools/cheats/CheatManagerRelease.h"

#include "engine/reflect/Describe.h"

DESCRIBE(CheatManagerRelease) {}
