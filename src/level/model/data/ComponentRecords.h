/*
 * Defines plain value records that carry component settings between a level file and the scene.
 * Every record except the nested RandomImmobilityData has a member called exactly instanceId,
 * which DataProvider and LevelData::AddLevelObject set through templates. Integer ids that point
 * to other objects are only numbers here; components turn them into references after all records
 * have been applied. A new kind of record also needs its DESCRIBE block, a list in LevelData and a
 * place in ForEachComponentList.
 */
#pragma once

#include <string>
#include <vector>

#include "core/util/rules/BlockKinds.h"
#include "engine/base/Vector.h"
#include "engine/reflect/Described.h"
#include "engine/reflect/Enum.h"
#include "level/model/data/MaterialMultiplier.h"

// The records by which a level file configures the components of its objects. Each names its object by instance id,
// and reaches the component there that is a DataProvider of it.

enum class ConnectionPointPreset { None, Left, Right, Middle, Both };
// Repeats the enumerators for reflection, so a new one has to be added in both places.
ENUM_NAMES(ConnectionPointPreset, None, Left, Right, Middle, Both)

enum class LockVariant { First, Second, Third };
ENUM_NAMES(LockVariant, First, Second, Third)

// A set of the conversions that a material box performs.
enum class MaterialBoxEffectType {
    // Each conversion has a bit of its own, so wood and jelly together are 1 | 4 = 5, a value
    // without a name in the list below.
    None = 0,
    WoodConversion = 1,
    GlassConversion = 2,
    JellyConversion = 4,
    StoneConversion = 8,
};
ENUM_NAMES(MaterialBoxEffectType, None, WoodConversion, GlassConversion, JellyConversion, StoneConversion)

struct RandomImmobilityData {
    DESCRIBED(RandomImmobilityData)

    bool enabled = false;
    // In percent.
    float probability = 0;
};

// A checkpoint finds its area by comparing cameraAreaId with this instanceId. A targetZoomLevel of
// 5 makes the area 10 high; ValidateLevel rejects the default of 0 in an area that a checkpoint
// uses.
struct CameraAreaData {
    DESCRIBED(CameraAreaData)

    int instanceId = 0;
    // Half the area's height.
    float targetZoomLevel = 0;
    // Its lower left corner, relative to the object.
    Vector2 cameraViewPosition{0};
};

struct PhysicsComponentData {
    DESCRIBED(PhysicsComponentData)

    int instanceId = 0;
    bool immovable = false;
};

struct DamageComponentData {
    DESCRIBED(DamageComponentData)

    int instanceId = 0;
    bool indestructible = false;
};

struct MaterialComponentData {
    DESCRIBED(MaterialComponentData)

    int instanceId = 0;
    BlockMaterial material = BlockMaterial::None;
    // Instance id of another object, with 0 for none.
    int copyMaterialFromId = 0;
};

struct AnchorComponentData {
    DESCRIBED(AnchorComponentData)

    int instanceId = 0;
    Vector3 position{0};
};

struct FloatingComponentData {
    DESCRIBED(FloatingComponentData)

    int instanceId = 0;
    bool floating = false;
};

struct RandomImmobilityComponentData {
    DESCRIBED(RandomImmobilityComponentData)

    int instanceId = 0;
    // Nested, so the flag and the percentage form an object of their own in the file instead of
    // lying beside instanceId.
    RandomImmobilityData randomImmobility;
};

struct RandomMaterialComponentData {
    DESCRIBED(RandomMaterialComponentData)

    int instanceId = 0;
    bool enabled = false;
    // The same four materials as in MaterialMultiplier, but as direct members, so the file holds
    // them flat beside instanceId.
    float metal = 0;
    float wood = 0;
    float glass = 0;
    float jelly = 0;
};

struct LevelGoalComponentData {
    DESCRIBED(LevelGoalComponentData)

    int instanceId = 0;
    int randomActivateWeight = 0;
};

struct BlockComponentData {
    DESCRIBED(BlockComponentData)

    int instanceId = 0;
    ConnectionPointPreset connectionPoint = ConnectionPointPreset::None;
};

struct JointComponentData {
    DESCRIBED(JointComponentData)

    int instanceId = 0;
    // Each end is an instance id with a position that belongs to it, so the two must be changed
    // together.
    int connectedObjectA = 0;
    Vector2 connectedObjectAPos{0};
    int connectedObjectB = 0;
    Vector2 connectedObjectBPos{0};
};

struct ChainData {
    DESCRIBED(ChainData)

    int instanceId = 0;
    std::vector<int> connectedObjects;
    bool hasLock = false;
    std::vector<int> keys;
    LockVariant variant = LockVariant::First;
    // Text, unlike the integer ids in connectedObjects.
    std::string lockTutorialReferenceId;
};

struct MysteryBoxComponentData {
    DESCRIBED(MysteryBoxComponentData)

    int instanceId = 0;
    BlockSelection definition = BlockSelection::None;
};

struct FireflyComponentData {
    DESCRIBED(FireflyComponentData)

    int instanceId = 0;
    int fireflyTarget = 0;
};

// ForEachComponentList visits lightSources before reflectors, so the sources have their records
// when a reflector receives its lightSourceId.
struct LightReflectorComponentData {
    DESCRIBED(LightReflectorComponentData)

    int instanceId = 0;
    int lightSourceId = 0;
    int orderNumber = 0;
};

struct LightSourceComponentData {
    DESCRIBED(LightSourceComponentData)

    int instanceId = 0;
    int lightTargetId = 0;
};

struct RailData {
    DESCRIBED(RailData)

    int instanceId = 0;
    bool persistent = false;
    bool hasEnding = false;
    bool direction = false;
    std::vector<Vector2> points;
    int segments = 0;
    bool loop = false;
};

struct RailHookData {
    DESCRIBED(RailHookData)

    int instanceId = 0;
    bool persistent = false;
    bool isLevelGoal = false;
    std::vector<int> attachedObjects;
};

// Rails, rail hooks and escorts are applied in this order, so the hook named by railHookId already
// has its record.
struct EscortToTargetData {
    DESCRIBED(EscortToTargetData)

    int instanceId = 0;
    int railHookId = 0;
};

struct TutorialReferenceItemData {
    DESCRIBED(TutorialReferenceItemData)

    int instanceId = 0;
    bool disabledOnStart = false;
    // A record without a key of its own carries this text, so an empty string is no test for a key
    // that was never set.
    std::string tutorialKey = "uniqueId";
};

struct RandomTowerData {
    DESCRIBED(RandomTowerData)

    int instanceId = 0;
    bool randomBlockMaterial = false;
    bool supportingTower = false;
    // Serves as weights here and is nested in the file, unlike the flat values of
    // RandomMaterialComponentData.
    MaterialMultiplier randomBlockProbabilities;
    int copyRandomBlockFromId = 0;
};

struct MoveToNextCheckpointComponentData {
    DESCRIBED(MoveToNextCheckpointComponentData)

    int instanceId = 0;
    bool persistent = false;
};

struct CollectableTokenTargetComponentData {
    DESCRIBED(CollectableTokenTargetComponentData)

    int instanceId = 0;
    bool m_disabled = false;
};

struct MaterialBoxComponentData {
    DESCRIBED(MaterialBoxComponentData)

    int instanceId = 0;
    MaterialBoxEffectType m_effectType = MaterialBoxEffectType::None;
};

// Holds an integer weight like LevelGoalComponentData, but in a separate list and under a
// different key.
struct LevelObjectWeightingData {
    DESCRIBED(LevelObjectWeightingData)

    int instanceId = 0;
    int m_randomActivateWeight = 0;
};

struct StickyComponentData {
    DESCRIBED(StickyComponentData)

    int instanceId = 0;
    bool sticky = false;
};
