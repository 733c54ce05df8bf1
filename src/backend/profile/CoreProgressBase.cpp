/*
 * Lists the progress's optional change event for reflection.
 */
#include "backend/profile/CoreProgressBase.h"

#include "core/events/assets/GameEvent.h"
#include "engine/reflect/Describe.h"

DESCRIBE(CoreProgressBase) {
    OPTIONAL_FIELDS(ProgressChangedEvent);
}
