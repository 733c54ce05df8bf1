/*
 * Draws reward entries in a seeded order without storing which ones are gone. Each Next seeds a
 * fresh generator with the initial seed and replays the walk up to the first unseen entry, so the
 * result rests on that seed, the used count and an unchanged totalEntries. Where the generator
 * stops becomes the current seed, from which Renewed starts the next cycle.
 */
#include "config/parameters/RewardRandomBucket.h"

#include "core/util/random/GameRandom.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serialize.h"

#include <stdexcept>
#include <unordered_set>

namespace {

std::int64_t UsableSeed(std::int64_t seed) {
    return seed == 0 || seed == -1 ? 1 : seed;
}

} // namespace

DESCRIBE(RewardRandomBucket) {
    FIELDS(m_initialSeed, m_currentSeed, m_rewardIndex, m_used, m_finished);
}

RewardRandomBucket RewardRandomBucket::Next(int totalEntries) const {
    if (m_finished) throw std::logic_error("All rewards have been used");
    RewardRandomBucket next = *this;
    if (Used() >= totalEntries) {
        next.m_finished = true;
        return next;
    }
    GameRandom random(UsableSeed(m_initialSeed));
    next.m_rewardIndex = NextIndex(random, totalEntries);
    next.m_used = Used() + 1;
    next.m_currentSeed = random.GetCurrentSeed();
    return next;
}

int RewardRandomBucket::NextIndex(GameRandom& random, int totalEntries) const {
    if (Used() >= totalEntries) return -1;
    std::unordered_set<int> seen;
    // Repeats are drawn and ignored until the set outgrows the used count. With two used and draws
    // 4, 4, 1, 4, 3, its size goes 1, 1, 2, 2, 3, and index 3 is returned.
    while (true) {
        const int index = random.NextInt(totalEntries);
        seen.insert(index);
        if (std::ssize(seen) > Used()) return index;
    }
}

int RewardRandomBucket::CalculateRandomValue(int min, int max, int seedOffset) const {
    // Unsigned addition wraps on overflow, where a signed sum would be undefined.
    const auto seed = static_cast<std::uint64_t>(UsableSeed(m_initialSeed)) + static_cast<std::uint64_t>(seedOffset);
    return min + GameRandom(static_cast<std::int64_t>(seed)).NextInt(max - min + 1);
}

void RewardRandomBucket::SetInitialSeed(std::int64_t seed) {
    m_initialSeed = m_currentSeed = UsableSeed(seed);
}

void RewardRandomBucket::Load(std::string_view json) {
    if (const auto loaded = TryFromJsonText<RewardRandomBucket>(json, JsonStyle::Plain())) *this = *loaded;
}

std::string RewardRandomBucket::Save() const {
    return ToJsonText(*this, JsonStyle::Plain());
}
