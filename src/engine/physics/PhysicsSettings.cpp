/*
 * Registers the layer table by name for reflection.
 */
#include "engine/physics/PhysicsSettings.h"

#include "engine/reflect/Describe.h"

DESCRIBE(PhysicsSettings) {
    FIELDS(layers);
}
