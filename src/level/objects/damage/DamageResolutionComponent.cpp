/*
 * Registers a marker component that has no fields or injections.
 */
#include "level/objects/damage/DamageResolutionComponent.h"

#include "engine/reflect/Describe.h"

DESCRIBE(DamageResolutionComponent) {}
