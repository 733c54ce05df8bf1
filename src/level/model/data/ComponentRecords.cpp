/*
 * Registers the fields of the component records for reflection, through which CoreLevelSerializer
 * reads and writes them as part of LevelData. The field names are the keys in a level file, so
 * renaming a member here and in the header also changes the file format. A member that is missing
 * from its list is not carried between file and record.
 */
#include "level/model/data/ComponentRecords.h"

#include "engine/reflect/Describe.h"

DESCRIBE(RandomImmobilityData) {
    FIELDS(enabled, probability);
}

DESCRIBE(CameraAreaData) {
    FIELDS(instanceId, targetZoomLevel, cameraViewPosition);
}

DESCRIBE(PhysicsComponentData) {
    FIELDS(instanceId, immovable);
}

DESCRIBE(DamageComponentData) {
    FIELDS(instanceId, indestructible);
}

DESCRIBE(MaterialComponentData) {
    FIELDS(instanceId, material, copyMaterialFromId);
}

DESCRIBE(AnchorComponentData) {
    FIELDS(instanceId, position);
}

DESCRIBE(FloatingComponentData) {
    FIELDS(instanceId, floating);
}

DESCRIBE(RandomImmobilityComponentData) {
    FIELDS(instanceId, randomImmobility);
}

DESCRIBE(RandomMaterialComponentData) {
    FIELDS(instanceId, enabled, metal, wood, glass, jelly);
}

DESCRIBE(LevelGoalComponentData) {
    FIELDS(instanceId, randomActivateWeight);
}

DESCRIBE(BlockComponentData) {
    FIELDS(instanceId, connectionPoint);
}

DESCRIBE(JointComponentData) {
    FIELDS(instanceId, connectedObjectA, connectedObjectAPos, connectedObjectB, connectedObjectBPos);
}

DESCRIBE(ChainData) {
    FIELDS(instanceId, connectedObjects, hasLock, keys, variant, lockTutorialReferenceId);
}

DESCRIBE(MysteryBoxComponentData) {
    FIELDS(instanceId, definition);
}

DESCRIBE(FireflyComponentData) {
    FIELDS(instanceId, fireflyTarget);
}

DESCRIBE(LightReflectorComponentData) {
    FIELDS(instanceId, lightSourceId, orderNumber);
}

DESCRIBE(LightSourceComponentData) {
    FIELDS(instanceId, lightTargetId);
}

DESCRIBE(RailData) {
    FIELDS(instanceId, persistent, hasEnding, direction, points, segments, loop);
}

DESCRIBE(RailHookData) {
    FIELDS(instanceId, persistent, isLevelGoal, attachedObjects);
}

DESCRIBE(EscortToTargetData) {
    FIELDS(instanceId, railHookId);
}

DESCRIBE(TutorialReferenceItemData) {
    FIELDS(instanceId, disabledOnStart, tutorialKey);
}

DESCRIBE(RandomTowerData) {
    FIELDS(instanceId, randomBlockMaterial, supportingTower, randomBlockProbabilities, copyRandomBlockFromId);
}

DESCRIBE(MoveToNextCheckpointComponentData) {
    FIELDS(instanceId, persistent);
}

DESCRIBE(CollectableTokenTargetComponentData) {
    // The key differs from the member: the file says m_instanceId, while DataProvider and
    // LevelData::AddLevelObject reach the member as instanceId in every record through a template.
    // Renaming the member to match the key would break them.
    type.Field("m_instanceId", &Self::instanceId);
    FIELDS(m_disabled);
}

DESCRIBE(MaterialBoxComponentData) {
    // Only the effect has the prefix in this record; its id uses the plain key.
    FIELDS(instanceId, m_effectType);
}

DESCRIBE(LevelObjectWeightingData) {
    // As with the token targets, the key has the prefix and the member must not.
    type.Field("m_instanceId", &Self::instanceId);
    FIELDS(m_randomActivateWeight);
}

DESCRIBE(StickyComponentData) {
    FIELDS(instanceId, sticky);
}
