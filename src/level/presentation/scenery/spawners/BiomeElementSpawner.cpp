/*
 * Subscribes to the active biome setting when the context starts; each setting received replaces
 * the one that readiness is judged by.
 */
#include "level/presentation/scenery/spawners/BiomeElementSpawner.h"

#include "engine/reflect/Describe.h"
#include "level/presentation/scenery/biomes/BiomeManager.h"

DESCRIBE(BiomeElementSpawner) {
    INJECTS(m_biomeController, m_biomeManager);
}

void BiomeElementSpawner::OnContextStart() {
    m_biomeManager->ActiveSetting().Subscribe(this, &BiomeElementSpawner::OnActiveSetting);
}
