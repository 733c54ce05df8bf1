#pragma once

#include <string>
#include <vector>

#include "core/util/rules/BlockKinds.h"
#include "engine/base/Vector.h"
#include "engine/reflect/Described.h"
#include "engine/reflect/Enum.h"
#include "level/model/BirdType.h"

// Where a level file puts things. Instance ids are positive and unique within a level; 0 means none. Rotations are
// degrees.

// What the records of checkpoints and ground shapes begin with. Their position is in the world.
struct ObjectData {
    DESCRIBED(ObjectData)

    bool HasParent() const { return parentInstanceId != 0; }

    int checkpointIndex = 0;
    int parentInstanceId = 0;
    int siblingIndex = 0;
    int instanceId = 0;
    std::string templateGuid;
    Vector2 position{0};
    float rotation = 0;
};

// A placed object, relative to its checkpoint or parent. One with a parent is already part of the parent's template.
struct LevelObjectData {
    DESCRIBED(LevelObjectData)

    bool HasParent() const { return parentInstanceId != 0; }

    int instanceId = 0;
    int parentInstanceId = 0;
    int siblingIndex = 0;
    std::string templateGuid;
    int checkpointIndex = 0;
    Vector2 position{0};
    float rotation = 0;
};

enum class CheckpointType { None, Start, End };
ENUM_NAMES(CheckpointType, None, Start, End)

struct CheckpointData : ObjectData {
    DESCRIBED(CheckpointData, ObjectData)

    struct GoalData {
        DESCRIBED(GoalData)

        GoalType type = GoalType::DestroyToCollect;
        // Negative when the checkpoint has such a goal. The live target is counted from the objects.
        int amount = 0;
        // Whether hatchlings, and whether other things, such as pigs, count towards it: what the goal looks like
        // before the level has been loaded.
        bool hatchlings = false;
        bool others = false;
    };

    struct BirdData {
        DESCRIBED(BirdData)

        BirdType type = BirdType::None;
        float weight = 0;
    };

    std::vector<GoalData> goals;
    std::vector<BirdData> birds;
    // Where the cart stops, relative to the checkpoint.
    Vector2 cartPosition{0};
    int index = 0;
    int cameraAreaId = 0;
    // A letter for each of the first birds: K Cobb, F Flick, U Tumbo, L Sorrel, T Tansy, G Quist.
    std::string predefinedBirds;
    CheckpointType checkpointType = CheckpointType::None;
};
