#pragma once

#include "config/items/InventoryItems.h"

// The first fields of the meta game's tuning: prices, experience and the star chest's tiers.
struct GameParameterDataBase {
    DESCRIBED(GameParameterDataBase)

    // Something that is bought with coins or other items.
    struct IngameProduct {
        DESCRIBED(IngameProduct)

        std::string productID;
        ItemType itemType = ItemType::Currency;
        std::string itemID;
        int amount = 0;
        ItemType costItemType = ItemType::Currency;
        std::string costItemID;
        int costAmount = 0;
    };

    // A tier of the star chest. Tiers are listed by rising threshold.
    struct ChapterConfig {
        DESCRIBED(ChapterConfig)

        int sagaLevelThreshold = 0;
        // Levels to a chest.
        int starChestRewardInterval = 0;
        int starChestRewardMultiplier = 0;
    };

    struct FailScreenLayoutConfig {
        DESCRIBED(FailScreenLayoutConfig)

        void SetValue(std::string shown, bool positive, bool improved, bool showPigs, bool skipShop);

        std::string characters;
        bool positiveEnforcement = false;
        bool improvement = false;
        bool showPigsNoEnforcement = false;
        bool skipOpenShopPopup = false;
    };

    // Null below the first tier.
    static const ChapterConfig* TierAt(const std::vector<ChapterConfig>& tiers, int sagaLevel);

    const IngameProduct* GetIngameProduct(std::string_view productId) const;
    // 0 below the first tier.
    int GetStarChestInterval(int sagaLevel) const;
    // At least 1.
    int GetStarChestRewardMultiplier(int sagaLevel) const;

    std::vector<IngameProduct> ingameProducts;
    int chestXpThreshold = 250;
    int playerXpFromSagaLevelComplete = 100;
    int playerXpFromSagaHardLevelComplete = 4;
    int playerXpFromSagaExtremeLevelComplete = 8;
    int playerXpFromRemainingMove = 8;
    int maxPlayerXpFromRemainingMove = 10;
    std::vector<ChapterConfig> chapterConfigs;
    // The out-of-moves popup lists what would be lost up to this retry count: -1 always, 0 never.
    int DisableLossAversionOnNextAttempts = 2;
    FailScreenLayoutConfig failScreenLayoutConfig;
    bool tapToSeeBoard = false;
};
