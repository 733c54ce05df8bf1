#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/util/rules/LevelDifficulty.h"
#include "engine/base/Object.h"
#include "engine/inject/Inject.h"
#include "engine/reflect/Described.h"

class GameRandom;
class ILevelContentManager;

// A saga level that an event can replay. Its user marks it as played.
struct LevelPoolItem {
    std::string LevelName;
    // From 1.
    int LevelNumber = 0;
    bool IsPlayed = false;
};

// Sorts the saga's levels by difficulty, tutorials aside, and draws from them so that the same seed and the same played
// marks always give the same level. A draw gives null when there is no level to be had. Nothing is saved.
class LevelPoolManager : public Object {
    DESCRIBED(LevelPoolManager, Object)

public:
    using Item = std::shared_ptr<LevelPoolItem>;
    using Items = std::vector<Item>;
    using Numbers = std::vector<int>;
    // A bucket for each LevelDifficulty, in the order of the levels.
    using Pool = std::array<Items, 6>;

    Pool GenerateDifficultyLevelPools(int maxLevel, const Numbers& played = {}) const;
    void GenerateEndGameDifficultyLevelPools(int maxLevel);
    void GenerateSLTDifficultyLevelPool(int maxLevel, const Numbers& played);

    Item GetEndGameLevel(int difficulty, int seed) const;
    Item GetSLTLevel(int difficulty, int seed, const Items& ignore = {}) const;
    // Unless strict, an empty bucket gives way to the next harder one. When all candidates are played, the marks of
    // the whole pool are cleared.
    static Item GetLevelFromPool(const Pool& pool, int difficulty, int seed, bool isStrict, const Items& ignore = {});
    static void ResetPool(const Pool& pool);

    // These two need no pool, and make new items each time.
    Item GetRandomLevel(int maxLevel, LevelDifficulty difficulty, GameRandom& random, const Numbers& ignore = {}) const;
    Items GetLevelsWithDifficulty(int maxLevel, LevelDifficulty difficulty, const Numbers& ignore = {}) const;

private:
    Inject<ILevelContentManager> m_levelContentManager;
    Pool m_endGameDifficultyPool;
    Pool m_sltDifficultyPool;
};
