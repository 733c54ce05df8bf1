#include "social/messages/PlayerCommAction.h"

#include "engine/reflect/Describe.h"

DESCRIBE(PlayerCommAction) {}
