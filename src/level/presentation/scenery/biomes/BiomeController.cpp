/*
 * Lists the spawn root as the controller's one described field.
 */
#include "level/presentation/scenery/biomes/BiomeController.h"

#include "engine/reflect/Describe.h"

DESCRIBE(BiomeController) {
    FIELDS(m_spawnRoot);
}
