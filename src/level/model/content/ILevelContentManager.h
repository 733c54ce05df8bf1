#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/levels/LevelBalancer.h"
#include "core/util/rules/LevelDifficulty.h"
#include "engine/async/Observable.h"
#include "engine/async/ReactiveValue.h"

// The playable levels. A level's name is its file's ("meadow_001.json"); numbers count from 1 and indexes from 0.
class ILevelContentManager {
public:
    virtual ~ILevelContentManager() = default;

    // In play order.
    virtual const std::vector<std::string>& Levels() const = 0;
    virtual std::string LevelPackTag() const = 0;
    virtual const ReactiveValue<bool>& LevelsLoaded() const = 0;

    // These three give an empty name when there is no such level.
    virtual std::string GetNameByIndex(int index) const = 0;
    virtual std::string GetPreviousLevel(const std::string& levelName) const = 0;
    virtual std::string GetNextLevel(const std::string& levelName) const = 0;
    // 1 for a name that is not in the order.
    virtual int GetLevelNumber(const std::string& levelName) const = 0;

    virtual std::optional<LevelModificationData> GetLevelModification(const std::string& levelName) const = 0;
    virtual LevelDifficultyTag GetLevelDifficultyTag(int levelNumber) const = 0;
    virtual LevelDifficulty GetLevelDifficulty(int levelNumber) const = 0;

    // The text is empty when the level cannot be read.
    virtual std::string LoadLevelJsonSyncByName(const std::string& levelName) const = 0;
    virtual Observable<std::string> LoadLevelJsonAsyncByName(const std::string& levelName) const = 0;
};
