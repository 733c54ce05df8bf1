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
    // Starts over after the last. The read position is kept when a new list is made.
    BirdType GetNextBird();

    // -1 when no list was made.
    int Seed() const { return m_seed; }
    const std::vector<BirdType>& BirdList() const { return m_list; }

private:
    Inject<ICoreProgressBase> m_progress;
    // The birds in the order in which they unlock, as indexes into m_birdTypes.
    static constexpr int m_birdIndex[] = {2, 1, 3, 4, 0};
    static constexpr BirdType m_birdTypes[] = {BirdType::Cobb, BirdType::Tumbo, BirdType::Flick, BirdType::Quist,
                                               BirdType::Tansy};
    std::vector<BirdType> m_list;
    int m_seed = -1;
    size_t m_index = 0;

    static BirdType BirdUnlockedAt(size_t position);
    std::vector<BirdType> ChoosePool(const std::vector<int>& unlockLevels, int sagaLevel,
                                     const std::vector<BirdType>& allowed) const;
};
