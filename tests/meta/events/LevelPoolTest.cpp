/*
 * Checks how a level is drawn from buckets keyed by difficulty. The pool holds shared pointers, so
 * a test can mark an item as played through a const pool, and the draw heeds and clears those same
 * marks.
 */
#include "meta/events/endgame/LevelPoolManager.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using Pools = LevelPoolManager;

// Levels 1 to 3 have the difficulty 1, and level 4 has 3.
Pools::Pool MakePool() {
    Pools::Pool pool;
    for (const int number : {1, 2, 3, 4}) {
        pool[number < 4 ? 1 : 3].push_back(std::make_shared<LevelPoolItem>(LevelPoolItem{"level", number}));
    }
    return pool;
}

} // namespace

TEST(LevelPool, DrawsEveryLevelOnceBeforeAnyComesAgain) {
    const Pools::Pool pool = MakePool();
    std::set<int> drawn;
    for (int seed = 0; seed < 3; ++seed) {
        const Pools::Item item = Pools::GetLevelFromPool(pool, 1, seed, /*isStrict=*/true);
        // The same seed repeats its draw while no mark has changed.
        EXPECT_EQ(item, Pools::GetLevelFromPool(pool, 1, seed, /*isStrict=*/true));
        item->IsPlayed = true;
        drawn.insert(item->LevelNumber);
    }
    EXPECT_EQ(drawn, (std::set{1, 2, 3}));

    pool[3][0]->IsPlayed = true;
    // Levels 1 to 3 are all played by now, so this draw clears the marks, even level 4's in the
    // other bucket.
    EXPECT_TRUE(Pools::GetLevelFromPool(pool, 1, 7, /*isStrict=*/true));
    EXPECT_FALSE(pool[3][0]->IsPlayed);
}

TEST(LevelPool, AnEmptyBucketGivesWayUnlessStrict) {
    const Pools::Pool pool = MakePool();
    // From the empty 2 the draw goes up to 3, not down to 1.
    EXPECT_EQ(Pools::GetLevelFromPool(pool, 2, 5, /*isStrict=*/false), pool[3][0]);
    EXPECT_FALSE(Pools::GetLevelFromPool(pool, 2, 5, /*isStrict=*/true));
    EXPECT_FALSE(Pools::GetLevelFromPool(pool, 6, 5, /*isStrict=*/false));
    EXPECT_FALSE(Pools::GetLevelFromPool({}, 0, 5, /*isStrict=*/false));
}
