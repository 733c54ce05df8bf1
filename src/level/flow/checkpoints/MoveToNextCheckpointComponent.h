#pragma once

#include "level/model/LevelObjectComponent.h"
#include "level/model/data/ComponentRecords.h"
#include "level/model/data/DataProvider.h"

class Checkpoint;

// For components whose object may stay in play when the level rolls on.
class IPersistentObjectBetweenCheckpoints {
public:
    virtual ~IPersistentObjectBetweenCheckpoints() = default;
    virtual void MoveToCheckpoint(Checkpoint& checkpoint) = 0;
    virtual bool IsPersistent() const = 0;
};

// Carries its object over into the next checkpoint, if the level says so. The object stays in the list of the old one.
class MoveToNextCheckpointComponent : public LevelObjectComponent,
                                      public IPersistentObjectBetweenCheckpoints,
                                      public DataProvider<MoveToNextCheckpointComponentData> {
    DESCRIBED(MoveToNextCheckpointComponent, LevelObjectComponent)

public:
    void MoveToCheckpoint(Checkpoint& checkpoint) override;
    bool IsPersistent() const override { return persistent; }

private:
    void ApplyData(const MoveToNextCheckpointComponentData& record) override { persistent = record.persistent; }
    void FillData(MoveToNextCheckpointComponentData& record) override { record.persistent = persistent; }

    bool persistent = false;
};
