/*
 * Builds a repeatable list of birds from a seed and hands it out in a loop. InitBirdGeneration()
 * mixes saga level, version and, if asked, attempt into the seed, chooses a pool and draws from
 * it, avoiding the same bird twice in a row where it can. GetNextBird() needs a list that isn't
 * empty.
 */
#include "level/session/BirdListGeneration.h"

#include "backend/profile/CoreProgressBase.h"
#include "core/util/logging/Debug.h"
#include "engine/base/OrderedSet.h"
#include "engine/reflect/Describe.h"
#include "level/session/SubtractiveRandom.h"

namespace {

constexpr unsigned VersionFactor = 50331653;
constexpr int MostDraws = 100;

BirdType DrawOtherThan(BirdType previous, const std::vector<BirdType>& pool, SubtractiveRandom& random) {
    if (pool.empty()) {
        DEBUG_LOG("[BirdListGeneration] BirdType pool is empty, returning default (Flick)");
        return BirdType::Flick;
    }
    // A pool of one can't avoid repeats, and the loop below would use up its draws for nothing.
    if (pool.size() == 1) return pool.front();
    for (int draw = 0; draw < MostDraws; ++draw) {
        // Each rejected draw also advances the generator, so changing this loop changes the rest
        // of the list for the same seed.
        const BirdType bird = pool[random.Next(static_cast<int>(pool.size()))];
        if (bird != previous) return bird;
    }
    return previous;
}

} // namespace

BirdType BirdListGeneration::BirdUnlockedAt(size_t position) {
    if (position < std::size(m_birdIndex)) {
        const int index = m_birdIndex[position];
        if (index >= 0 && index < std::ssize(m_birdTypes)) return m_birdTypes[index];
    }
    Debug::LogError("Bird index out of range, defaulting to 2 (Flick)");
    return m_birdTypes[2];
}

// The unlocked birds that the level allows, or else all that are unlocked, or else all that it allows.
std::vector<BirdType> BirdListGeneration::ChoosePool(const std::vector<int>& unlockLevels, int sagaLevel,
                                                     const std::vector<BirdType>& allowed) const {
    std::vector<BirdType> unlocked;
    // Counts on unlock levels in rising order, since it stops at the first that isn't below the
    // saga level. With {0, 5, 10} and saga level 7 it takes Flick and Tumbo; an unlock level of 5
    // takes effect from saga level 6.
    while (unlocked.size() < unlockLevels.size() && unlockLevels[unlocked.size()] < sagaLevel) {
        unlocked.push_back(BirdUnlockedAt(unlocked.size()));
    }
    std::vector<BirdType> both = unlocked;
    std::erase_if(both, [&allowed](BirdType bird) { return std::ranges::count(allowed, bird) == 0; });

    OrderedSet<BirdType> pool;
    for (const BirdType bird : !both.empty() ? both : !unlocked.empty() ? unlocked : allowed) {
        pool.Add(bird);
    }
    return {pool.begin(), pool.end()};
}

DESCRIBE(BirdListGeneration) {
    STATE(m_list, m_seed);
    INJECTS(m_progress);
}

void BirdListGeneration::InitBirdGeneration(int version, int attempt, int amount,
                                            const std::vector<int>& birdUnlockLevels,
                                            const std::vector<BirdType>& birdPool, BirdOrder order) {
    m_list.clear();
    m_seed = -1;
    const int sagaLevel = m_progress->CurrentSagaLevel();
    const bool anyUnlocked = std::ranges::any_of(birdUnlockLevels, [=](int level) { return level < sagaLevel; });
    if (!anyUnlocked || order == BirdOrder::Random) return;

    // The saga level sits in the low 16 bits and the attempt above them: level 12, attempt 3 gives
    // 196608 + 12 = 196620. Unsigned arithmetic lets the shift and the product below wrap without
    // undefined behaviour.
    const unsigned attemptBits = order == BirdOrder::FixedPerAttempt ? static_cast<unsigned>(attempt) << 16 : 0;
    m_seed = static_cast<int>((static_cast<unsigned>(sagaLevel) | attemptBits) ^
                              (static_cast<unsigned>(version) * VersionFactor));

    const std::vector<BirdType> pool = ChoosePool(birdUnlockLevels, sagaLevel, birdPool);
    SubtractiveRandom random(m_seed);
    while (std::ssize(m_list) < amount) {
        m_list.push_back(DrawOtherThan(m_list.empty() ? BirdType::None : m_list.back(), pool, random));
    }
}

// A read position beyond a shorter new list wraps, as it would have reading on.
BirdType BirdListGeneration::GetNextBird() {
    // An empty list has to end here, before the modulo by its size.
    if (m_list.empty()) throw std::out_of_range("There is no bird list");
    m_index %= m_list.size();
    const BirdType bird = m_list[m_index];
    m_index = (m_index + 1) % m_list.size();
    return bird;
}
