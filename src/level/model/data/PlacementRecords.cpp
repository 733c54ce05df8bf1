/*
 * Registers the fields of the placement records for reflection; these names are the keys in a
 * level file.
 */
#include "level/model/data/PlacementRecords.h"

#include "engine/reflect/Describe.h"

DESCRIBE(ObjectData) {
    FIELDS(checkpointIndex, parentInstanceId, siblingIndex, instanceId, templateGuid, position, rotation);
}

DESCRIBE(LevelObjectData) {
    FIELDS(instanceId, parentInstanceId, siblingIndex, templateGuid, checkpointIndex, position, rotation);
}

DESCRIBE(CheckpointData) {
    FIELDS(goals, birds, cartPosition, index, cameraAreaId, predefinedBirds, checkpointType);
}

DESCRIBE(CheckpointData::GoalData) {
    FIELDS(type, amount);
    // A file may leave these out, and both then keep their default of false.
    OPTIONAL_FIELDS(hatchlings, others);
}

DESCRIBE(CheckpointData::BirdData) {
    FIELDS(type, weight);
}
