/*
 * Holds the names of a meta and a core scene in a data asset.
 */
#pragma once

#include <string>
#include "engine/scene/DataAsset.h"

// Names the two scenes that the game is played in.
class SceneContainer : public DataAsset {
    DESCRIBED(SceneContainer, DataAsset)

public:
    static constexpr const char* MapSceneName = "PaddockMeta";
    static constexpr const char* LevelSceneName = "CoreLevelLoader";

    // Returns the asset's own value, which equals MapSceneName only until data replaces it.
    const std::string& MetaScene() const { return metaSceneName; }
    const std::string& CoreScene() const { return coreSceneName; }

private:
    std::string metaSceneName = MapSceneName;
    std::string coreSceneName = LevelSceneName;
};
