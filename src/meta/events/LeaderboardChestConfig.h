#pragma once

#include <string>
#include <vector>
#include "engine/scene/DataAsset.h"

class Sprite;

class ILeaderboardChestConfig {
public:
    virtual ~ILeaderboardChestConfig() = default;
    // Empty for an unknown id.
    virtual Ref<Sprite> GetChestImage(const std::string& id) const = 0;
};

// The pictures of the chests that the places of a leaderboard win.
class LeaderboardChestConfig : public DataAsset, public ILeaderboardChestConfig {
    DESCRIBED(LeaderboardChestConfig, DataAsset)

public:
    struct ChestItem {
        DESCRIBED(ChestItem)

        std::string Id;
        Ref<Sprite> Image;
    };

    Ref<Sprite> GetChestImage(const std::string& id) const override;

private:
    std::vector<ChestItem> m_chests;
};
