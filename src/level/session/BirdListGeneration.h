#pragma once

#include <vector>

#include "engine/base/Object.h"
#include "engine/inject/Inject.h"
#include "engine/reflect/Described.h"
#include "level/model/BirdType.h"

class ICoreProgressBase;

// The order in which the sling gets its birds. It follows from the level, so every player gets the same.
class BirdListGeneration : public Object {
    DESCRIBED(BirdListGeneration, Object)

public:
    enum class BirdOrder { Random, FixedPerLevel, FixedPerAttempt };
    friend ENUM_NAMES(BirdOrder, Random, FixedPerLevel, FixedPerAttempt);

    // Leaves the list empty for the order Random, and while no bird is unlocked.
    void InitBirdGeneration(int version, int attempt, int amount, const std::vector<int>& birdUnlockLevels,
                            const std::vector<BirdType>& birdPool, BirdOrder order);
    // Starts over after the last.
    BirdType GetNextBird();

    // -1 when no list was made.
    int Seed() const { return m_seed; }
    const std::vector<BirdType>& BirdList() const { return m_list; }

private:
    std::vector<BirdType> m_list;
    int m_seed = -1;
    size_t m_index = 0;
    Inject<ICoreProgressBase> m_progress;
};
