#include "meta/events/endgame/UIEndGameEventStatus.h"

#include "engine/reflect/Describe.h"

DESCRIBE(UIEndGameEventStatus) {}
