#pragma once

#include "engine/scene/Behaviour.h"
#include "level/model/data/DataProvider.h"
#include "level/model/terrain/TerrainRecords.h"

class SplineShape;

// Springy terrain, carried by a level object.
class BouncyTerrainObject : public Behaviour, public DataProvider<BouncyTerrainObjectData> {
    DESCRIBED(BouncyTerrainObject, Behaviour)

    void ApplyData(const BouncyTerrainObjectData& data) override;
    void FillData(BouncyTerrainObjectData& data) override;

    Ref<SplineShape> spriteShape;
};

// Marks terrain that holds up blocks but lets birds through.
class PhantomTerrain : public Behaviour {
    DESCRIBED(PhantomTerrain, Behaviour)
};
