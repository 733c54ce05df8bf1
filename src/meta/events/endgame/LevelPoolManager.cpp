/*
 * Fills six buckets with saga levels, one per difficulty, and draws levels from them by seed. The
 * generate methods build fresh items and store them in one of two pools; the getters then pick
 * from the matching pool, which stays empty until it has been generated. Pools hold shared
 * pointers, so a played mark set on a drawn item is seen by the next draw.
 */
#include "meta/events/endgame/LevelPoolManager.h"

#include "core/util/random/GameRandom.h"
#include "engine/base/Strings.h"
#include "engine/reflect/Describe.h"
#include "level/model/content/ILevelContentManager.h"

DESCRIBE(LevelPoolManager) {
    INJECTS(m_levelContentManager);
}

namespace {

LevelPoolManager::Item Draw(const LevelPoolManager::Items& candidates, GameRandom& random) {
    return candidates.empty() ? nullptr : candidates[random.NextInt(static_cast<int>(candidates.size()))];
}

} // namespace

auto LevelPoolManager::GenerateDifficultyLevelPools(int maxLevel, const Numbers& played) const -> Pool {
    Pool pool;
    for (std::size_t difficulty = 0; difficulty < pool.size(); ++difficulty) {
        pool[difficulty] = GetLevelsWithDifficulty(maxLevel, static_cast<LevelDifficulty>(difficulty), played);
    }
    return pool;
}

void LevelPoolManager::GenerateEndGameDifficultyLevelPools(int maxLevel) {
    // New items replace the old ones here, so played marks set on the former pool no longer count.
    m_endGameDifficultyPool = GenerateDifficultyLevelPools(maxLevel);
}

void LevelPoolManager::GenerateSLTDifficultyLevelPool(int maxLevel, const Numbers& played) {
    m_sltDifficultyPool = GenerateDifficultyLevelPools(maxLevel, played);
}

auto LevelPoolManager::GetEndGameLevel(int difficulty, int seed) const -> Item {
    return GetLevelFromPool(m_endGameDifficultyPool, difficulty, seed, /*isStrict=*/false);
}

auto LevelPoolManager::GetSLTLevel(int difficulty, int seed, const Items& ignore) const -> Item {
    return GetLevelFromPool(m_sltDifficultyPool, difficulty, seed, /*isStrict=*/true, ignore);
}

auto LevelPoolManager::GetLevelFromPool(const Pool& pool, int difficulty, int seed, bool isStrict, const Items& ignore)
    -> Item {
    // A difficulty outside 0 to 5 gives null rather than indexing past the array.
    if (difficulty < 0 || difficulty >= std::ssize(pool)) return nullptr;

    Items candidates = pool[difficulty];
    // The search wraps round: from difficulty 4 it tries 5, then 0, 1, 2 and 3, and stops at the
    // first bucket with levels. It runs before the ignored items are removed, so a bucket that
    // they empty gives null without a further search.
    for (std::size_t step = 1; !isStrict && candidates.empty() && step < pool.size(); ++step) {
        candidates = pool[(difficulty + step) % pool.size()];
    }
    std::erase_if(candidates, [&ignore](const Item& item) { return std::ranges::count(ignore, item) > 0; });
    if (candidates.empty()) return nullptr;

    const auto isPlayed = [](const Item& item) { return item->IsPlayed; };
    // The candidates share their items with the pool, so clearing the pool's marks clears theirs
    // too, and the erase below then removes nothing. Without the reset it would leave no level to
    // draw. Ignored items are already gone and don't hold the reset back.
    if (std::ranges::all_of(candidates, isPlayed)) ResetPool(pool);
    std::erase_if(candidates, isPlayed);

    // The generator takes no seed of 0.
    GameRandom random(seed == 0 ? 1 : seed);
    return Draw(candidates, random);
}

void LevelPoolManager::ResetPool(const Pool& pool) {
    for (const Items& bucket : pool) {
        for (const Item& item : bucket) {
            item->IsPlayed = false;
        }
    }
}

auto LevelPoolManager::GetRandomLevel(int maxLevel, LevelDifficulty difficulty, GameRandom& random,
                                      const Numbers& ignore) const -> Item {
    return Draw(GetLevelsWithDifficulty(maxLevel, difficulty, ignore), random);
}

auto LevelPoolManager::GetLevelsWithDifficulty(int maxLevel, LevelDifficulty difficulty, const Numbers& ignore) const
    -> Items {
    const std::vector<std::string>& names = m_levelContentManager->Levels();
    Items items;
    // Level numbers start at 1 and the names at 0, so level 1 is names[0]. A maxLevel beyond the
    // list stops at its end, and one below 1 gives no levels.
    for (int number = 1; number <= maxLevel && number <= std::ssize(names); ++number) {
        const std::string& name = names[number - 1];
        if (Strings::Contains(Strings::ToLower(name), "tutorial") || std::ranges::count(ignore, number) > 0) continue;
        if (m_levelContentManager->GetLevelDifficulty(number) != difficulty) continue;
        items.push_back(std::make_shared<LevelPoolItem>(LevelPoolItem{name, number}));
    }
    return items;
}
