/*
 * Reads the app configuration into typed records once, at construction, so that later lookups such
 * as ItemsOfProduct work on those and not on the document. `sltEvents` is not filled here:
 * GameServer::Config sets it after constructing this, while the SLT events are on.
 */
#include "server/game/GameConfig.h"

#include "engine/reflect/Serialize.h"

namespace Server {
namespace {

// A null section gives a default-constructed T and never reaches FromJson.
template <class T>
T ReadSection(const Json& document, std::string_view name) {
    return document[name].IsNull() ? T() : FromJson<T>(document[name]);
}

} // namespace

GameConfig::GameConfig(const Json& document)
    : parameters(ReadSection<EconomyParameters>(document, "GameParameterData")),
      rewards(ReadSection<RewardConfigData>(document, "RewardConfigData")),
      shop(ReadSection<ShopConfigData>(document, "ShopConfigData")),
      brewer(document["GameParameterData"]["brewerConfig"]),
      sunflower(document["GameParameterData"]["sunflowerConfig"]) {
    // Unlike the sections above, these stay empty when their configuration is null, so a reader
    // can tell an absent feature from one with default values.
    if (const Json& slt = document["GameParameterData"]["sltConfig"]; !slt.IsNull())
        this->slt = FromJson<SLTEventConfig>(slt);
    if (const Json& bird = document["GameParameterData"]["PreLevelExtraBirdConfig"]; !bird.IsNull())
        extraBird = FromJson<PreLevelExtraBirdConfig>(bird);
    if (const Json& tokens = document["GameParameterData"]["TokenDistributorConfig"]; !tokens.IsNull())
        this->tokens = FromJson<CollectionEventConfig>(tokens);
    if (const Json& chests = document["GameParameterData"]["videoAdChestConfig"]; !chests.IsNull())
        videoAdChests = FromJson<VideoAdChestConfig>(chests);
    winChestPlacement = document["GameParameterData"]["WinVideoAdChestPlacement"].StringOr("");
    loseChestPlacement = document["GameParameterData"]["LoseVideoAdChestPlacement"].StringOr("");
}

// Keeps the order of the product's bundle and merges nothing: an item listed twice comes back as
// two stacks.
std::vector<InventoryItemStacked> GameConfig::ItemsOfProduct(std::string_view productId) const {
    std::vector<InventoryItemStacked> items;
    if (const ShopProduct* product = shop.FindProduct(productId)) {
        for (const auto& item : product->bundleItems) {
            items.emplace_back(item.type, item.amount, item.itemID);
        }
    }
    return items;
}

} // namespace Server
