/*
 * Lists the fields of both manifest structs for the engine's reflection.
 */
#include "content/levels/LevelPackManifest.h"

#include "engine/reflect/Describe.h"

DESCRIBE(LevelPackManifest) {
    FIELDS(tag, levelpacks);
}

DESCRIBE(Core::LevelPack) {
    FIELDS(levels, tag);
}
