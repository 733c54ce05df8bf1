#pragma once

#include "core/util/rules/BlockKinds.h"
#include "core/util/rules/RandomWeightedTemplate.h"
#include "engine/base/Vector.h"

#include <span>
#include <string>

class Camera;
class Collider;

// Rules that several level features share. Those that need a level object are declared with the level's own code.
namespace GameUtils {

// Each material's chance is its share of the positive weights; Metal when there is none.
BlockMaterial GetRandomBlockMaterial(float metal, float wood, float glass, float jelly);
// The first entry when all weights are 0. The list must not be empty.
Ref<SceneObject> SelectRandomTemplate(const IWeightedTemplateList& list);

// What a mystery box's choice spawns, and the goal that it counts towards.
Core::BlockType GetBlockType(BlockSelection selection);
GoalType GetGoalType(BlockSelection selection);
BlockSelection GetBlockSelectionType(GoalType goalType);

bool ContainsStaticGround(std::span<const Ref<Collider>> colliders);
// The range is in viewport fractions: least x and y, then greatest x and y. Its edges are on screen.
bool IsOutOfScreen(const Camera& camera, Vector3 worldPosition, Vector4 range = {0, 0, 1, 1});

std::string GenerateId();
bool IsIdGenerated(std::string_view id);
inline bool IsIntIdGenerated(int id) {
    return id != 0;
}

} // namespace GameUtils
