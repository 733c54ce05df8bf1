#pragma once

#include <vector>

#include "level/model/LevelObject.h"

class Checkpoint;

// Keeps one of a checkpoint's alternative goal objects, chosen by weight.
class WeightedLevelGoalRandomizationManager : public Object {
    DESCRIBED(WeightedLevelGoalRandomizationManager, Object)

public:
    // The alternatives are the objects with a T. Gives those that are to be removed.
    template <class T>
    std::vector<Ref<LevelObject>> RandomizeLevelGoals(const Ref<Checkpoint>& checkpoint) const {
        return RandomizeLevelGoals(TypeOf<T>(), *checkpoint);
    }
    // The index of the weight that stays for a draw between 0 and their sum; -1 when none is positive.
    static int Pick(const std::vector<int>& weights, float draw);

private:
    std::vector<Ref<LevelObject>> RandomizeLevelGoals(const TypeInfo& type, Checkpoint& checkpoint) const;
};
