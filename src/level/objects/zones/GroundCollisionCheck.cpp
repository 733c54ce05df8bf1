#include "level/objects/zones/GroundCollisionCheck.h"

#include "engine/reflect/Describe.h"

DESCRIBE(GroundCollisionCheck) {}
