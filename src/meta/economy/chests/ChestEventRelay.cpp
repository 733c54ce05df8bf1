/*
 * Makes Raise callable by name through reflection, so that clips can trigger it.
 */
#include "meta/economy/chests/ChestEventRelay.h"

#include "engine/reflect/Describe.h"

DESCRIBE(ChestEventRelay) {
    METHODS(Raise);
}
