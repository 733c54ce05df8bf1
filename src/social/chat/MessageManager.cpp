#include "social/chat/MessageManager.h"

#include "engine/reflect/Describe.h"

DESCRIBE(MessageManager) {}
