/*
 * Registers Parachute for reflection, with no fields to describe.
 */
#include "level/objects/pigs/Parachute.h"

#include "engine/reflect/Describe.h"

DESCRIBE(Parachute) {}
