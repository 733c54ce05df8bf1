/*
 * Moves the object under another checkpoint's transform while it keeps its place in the world.
 * MoveToCheckpoint does not test persistent itself.
 */
#include "level/flow/checkpoints/MoveToNextCheckpointComponent.h"

#include "level/flow/checkpoints/Checkpoint.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"

DESCRIBE(MoveToNextCheckpointComponent) {
    FIELDS(persistent);
}

void MoveToNextCheckpointComponent::MoveToCheckpoint(Checkpoint& checkpoint) {
    GetTransform()->SetParent(checkpoint.GetTransform(), Keep::World);
}
