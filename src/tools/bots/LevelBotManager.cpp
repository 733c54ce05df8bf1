#include "tools/bots/LevelBotManager.h"

#include "engine/reflect/Describe.h"

DESCRIBE(DummyLevelBotManager) {}
