#pragma once

#include "engine/async/Task.h"
#include "level/presentation/scenery/grass/BiomeGrassSettings.h"
#include "level/presentation/scenery/grass/GrassRuns.h"
#include "level/presentation/scenery/spawners/BiomeElementSpawner.h"

class SplineShape;

// Lays strips of grass along the gentle tops of the level's first ground shape.
class BiomeGrassSpawner : public BiomeElementSpawner {
    DESCRIBED(BiomeGrassSpawner, BiomeElementSpawner)
public:
    Observable<Containers> Generate(const CoreLevel& level) override;

private:
    Task<Containers> GrowOn(Ref<SplineShape> ground);
    // The strips of one layer, all of one template.
    Task<Containers> GenerateGrassInternal(GrassRuns::Points outline, BiomeGrassSettings layer);
    Ref<IBiomeItemContainer> CreateGrass(const GrassRuns::ControlPointList& run, const BiomeGrassSettings& layer,
                                         const BiomeGrassSettings::RandomTemplateSetting& strip) const;

    // Its spawn root is the parent of the strips.
    Inject<BiomeController> m_spawnParent;
};
