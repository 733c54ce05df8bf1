/*
 * Lists the record's three addends for the reflection system.
 */
#include "level/assists/InstigatorDamageAddend.h"

#include "engine/reflect/Describe.h"

DESCRIBE(InstigatorDamageAddend) {
    FIELDS(fineTunerAddend, safetyNetAddend, lossOptimizerAddend);
}
