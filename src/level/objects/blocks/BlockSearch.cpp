/*
 * Finds level objects near a point and tells which of them may be converted; Around does not apply
 * that test, so callers combine the two.
 */
#include "level/objects/blocks/BlockSearch.h"

#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "level/flow/goals/LevelGoalComponent.h"
#include "level/model/LevelObject.h"
#include "level/objects/damage/DamageComponent.h"

std::vector<Ref<LevelObject>> BlockSearch::Around(Vector2 centre, float radius) {
    std::vector<Ref<LevelObject>> found;
    for (const Ref<Collider>& collider : Physics::OverlapCircle(centre, radius, LayerMask{"Block"})) {
        // Colliders without a level object are skipped. Nothing removes duplicates, so an object
        // found through two colliders is listed twice.
        if (const auto levelObject = collider->GetComponent<LevelObject>()) {
            found.push_back(levelObject);
        }
    }
    return found;
}

bool BlockSearch::IsConvertible(const LevelObject& levelObject) {
    const auto damage = levelObject.GetLevelComponent<DamageComponent>();
    return damage && !damage->Indestructible() && !levelObject.HasLevelComponent<LevelGoalComponent>();
}
