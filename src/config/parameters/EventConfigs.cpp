/*
 * Names the fields of the event records for the reflection layer; the records are plain data
 * without logic.
 */
#include "config/parameters/EventConfigs.h"

#include "engine/reflect/Describe.h"

DESCRIBE(TokenAddend) {
    FIELDS(addend, minPosition);
}

DESCRIBE(CollectionEventConfig) {
    FIELDS(maxTokens, minTokens, minMultiplier, maxMultiplier, addends);
}

DESCRIBE(TeamVsTeamEventConfig) {
    FIELDS(halloweenEventEnabled, christmasEventEnabled, silentClaimTimeMinutes);
}
