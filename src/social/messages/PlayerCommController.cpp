#include "social/messages/PlayerCommController.h"

#include "engine/reflect/Describe.h"

DESCRIBE(PlayerCommController) {}
