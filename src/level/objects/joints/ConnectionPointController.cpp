#include "level/objects/joints/ConnectionPointController.h"

#include "engine/reflect/Describe.h"

DESCRIBE(ConnectionPointController) {}
