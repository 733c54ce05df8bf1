/*
 * Registers friction and bounciness by name for reflection.
 */
#include "engine/physics/PhysicsMaterial.h"

#include "engine/reflect/Describe.h"

DESCRIBE(PhysicsMaterial) {
    FIELDS(friction, bounciness);
}
