/*
 * Lists the fields of the balancing structs for reflection, which reads their JSON.
 */
#include "content/levels/LevelBalancer.h"

#include "engine/reflect/Describe.h"

DESCRIBE(LevelModificationData) {
    FIELDS(levelId, movesModification, timestamp, fineTunerAddend);
}

DESCRIBE(LevelBalancer) {
    FIELDS(levelTag, modifications);
}
