#pragma once

#include "engine/inject/Inject.h"
#include "level/presentation/scenery/spawners/BiomeElementSpawner.h"

class BiomeManager;

// The biome's part in the level's music. The tune itself already follows the biome's load event, which reaches the
// audio before the scenery is made, so there is nothing left for it to change.
class BiomeMusicModifer : public Object, public IBiomeModifier {
    DESCRIBED(BiomeMusicModifer, Object)

public:
    void Activate(const CoreLevel& /*level*/) override {}

private:
    Inject<BiomeManager> m_biomeManager;
};
