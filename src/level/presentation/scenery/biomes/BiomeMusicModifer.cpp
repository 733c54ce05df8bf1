/*
 * Lists the biome manager as the modifier's one injected dependency.
 */
#include "level/presentation/scenery/biomes/BiomeMusicModifer.h"

#include "engine/reflect/Describe.h"

DESCRIBE(BiomeMusicModifer) {
    INJECTS(m_biomeManager);
}
