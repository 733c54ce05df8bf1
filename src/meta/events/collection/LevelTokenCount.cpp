/*
 * Lists the level flag and token count for reflection.
 */
#include "meta/events/collection/LevelTokenCount.h"

DESCRIBE(LevelTokenCount) {
    FIELDS(active, pending);
}
