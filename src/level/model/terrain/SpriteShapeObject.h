#pragma once

#include "engine/scene/Behaviour.h"
#include "level/model/data/DataProvider.h"
#include "level/model/terrain/TerrainRecords.h"

class SplineShape;

// A piece of a level's ground. Its SplineShape draws it and shapes its collider.
class SpriteShapeObject : public Behaviour, public DataProvider<SpriteShapeObjectData> {
    DESCRIBED(SpriteShapeObject, Behaviour)

public:
    const std::string& TemplateGuid() const { return Data().templateGuid; }
    int CheckpointIndex() const { return checkpointIndex; }

private:
    void ApplyData(const SpriteShapeObjectData& data) override;
    void FillData(SpriteShapeObjectData& data) override;

    Ref<SplineShape> spriteShape;
    int checkpointIndex = -1;
};
