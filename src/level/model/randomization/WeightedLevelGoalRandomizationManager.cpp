/*
 * Collects a checkpoint's objects with a given component, picks one by weight to keep and returns
 * the others. It removes nothing from the checkpoint itself; that is left to the caller.
 */
#include "level/model/randomization/WeightedLevelGoalRandomizationManager.h"

#include <numeric>

#include "engine/base/Random.h"
#include "engine/reflect/Describe.h"
#include "level/flow/checkpoints/Checkpoint.h"
#include "level/model/LevelObject.h"
#include "level/model/components/LevelObjectWeightingComponent.h"

DESCRIBE(WeightedLevelGoalRandomizationManager) {}

int WeightedLevelGoalRandomizationManager::Pick(const std::vector<int>& weights, float draw) {
    int picked = -1;
    for (int index = 0; index < std::ssize(weights); ++index) {
        if (weights[index] <= 0) continue;
        // Noted before the comparison, so a draw equal to the sum still lands on the last positive
        // weight. For weights 2, 0, 3 and a draw of 2, the first leaves 0, the second is skipped
        // and index 2 is picked.
        picked = index;
        if (draw < static_cast<float>(weights[index])) break;
        draw -= static_cast<float>(weights[index]);
    }
    return picked;
}

std::vector<Ref<LevelObject>> WeightedLevelGoalRandomizationManager::RandomizeLevelGoals(const TypeInfo& type,
                                                                                         Checkpoint& checkpoint) const {
    std::vector<Ref<LevelObject>> alternatives;
    std::vector<int> weights;
    for (const Ref<LevelObject>& object : checkpoint.LevelObjects()) {
        if (!object || !object->HasLevelComponent(type)) continue;
        const auto weighting = object->GetLevelComponent<LevelObjectWeightingComponent>();
        alternatives.push_back(object);
        // Objects without a weighting count as 1. Negative weights become 0, so they cannot lower
        // the sum.
        weights.push_back(weighting ? std::max(weighting->ActivateWeight(), 0) : 1);
    }
    const int kept = Pick(weights, Random::Range(0.f, std::accumulate(weights.begin(), weights.end(), 0.f)));
    // With no positive weight nothing is kept, and all alternatives are returned.
    if (kept >= 0) alternatives.erase(alternatives.begin() + kept);
    return alternatives;
}
