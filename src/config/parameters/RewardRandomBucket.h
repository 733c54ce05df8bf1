#pragma once

#include "engine/reflect/Described.h"

#include <cstdint>
#include <string>
#include <string_view>

class GameRandom;

// A walk through the entries of a reward list, without repetition, in an order fixed by a seed. The seed and the number
// of entries drawn are enough to rebuild it, which is how the server's state overrides the local one.
class RewardRandomBucket {
    DESCRIBED(RewardRandomBucket)

public:
    RewardRandomBucket() = default;
    explicit RewardRandomBucket(std::int64_t seed) { SetInitialSeed(seed); }

    // This bucket one draw later. The draw after the last entry only marks it finished; the one after that throws.
    RewardRandomBucket Next(int totalEntries) const;
    // -1 when all are used.
    int NextIndex(GameRandom& random, int totalEntries) const;
    // The bucket to draw from: this one, or the first of the next cycle once this one is finished.
    RewardRandomBucket Renewed() const { return m_finished ? RewardRandomBucket(m_currentSeed) : *this; }
    // From min to max inclusive, and the same throughout a cycle.
    int CalculateRandomValue(int min, int max, int seedOffset) const;

    int RewardIndex() const { return m_rewardIndex; }
    int Used() const { return m_used > 0 ? m_used : 0; }
    std::int64_t InitialSeed() const { return m_initialSeed; }
    std::int64_t CurrentSeed() const { return m_currentSeed; }
    bool Finished() const { return m_finished; }

    void SetRewardIndex(int index) { m_rewardIndex = index; }
    void SetUsed(int used) { m_used = used > 0 ? used : 0; }
    // Sets the current seed too. The two seeds that the generator cannot use become 1.
    void SetInitialSeed(std::int64_t seed);
    void SetCurrentSeed(std::int64_t seed) { m_currentSeed = seed; }
    void SetFinished(bool finished) { m_finished = finished; }
    void SetData(const RewardRandomBucket& other) { *this = other; }

    // Text that cannot be read changes nothing.
    void Load(std::string_view json);
    std::string Save() const;

private:
    std::int64_t m_initialSeed = 1;
    std::int64_t m_currentSeed = 1;
    int m_rewardIndex = 0;
    int m_used = 0;
    bool m_finished = false;
};
