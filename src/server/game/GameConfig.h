#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "config/parameters/EconomyParameters.h"
#include "config/parameters/EventConfigs.h"
#include "config/parameters/MapConfigs.h"
#include "config/parameters/RewardConfigData.h"
#include "config/parameters/SLTEventConfig.h"
#include "config/parameters/VideoAdChestConfig.h"
#include "economy/rules/RewardRules.h"
#include "economy/rules/ShopConfigData.h"
#include "engine/base/Json.h"

namespace Server {

// The sections of the app configuration that the game server goes by, read with the game's own records.
struct GameConfig {
    explicit GameConfig(const Json& document);

    EconomyTuning Tuning() const { return {parameters, rewards}; }
    // Empty for a product that the shop does not have.
    std::vector<InventoryItemStacked> ItemsOfProduct(std::string_view productId) const;

    EconomyParameters parameters;
    RewardConfigData rewards;
    ShopConfigData shop;
    Json brewer;
    Json sunflower;
    std::optional<SLTEventConfig> slt;
    std::optional<PreLevelExtraBirdConfig> extraBird;
    // When the video-ad chests are offered, and the ad placements that they play.
    std::optional<VideoAdChestConfig> videoAdChests;
    std::string winChestPlacement;
    std::string loseChestPlacement;
    // How many tokens of the live events a level holds.
    std::optional<CollectionEventConfig> tokens;
    // The server's own calendar and chests of the SLT event.
    Json sltEvents;
};

} // namespace Server
