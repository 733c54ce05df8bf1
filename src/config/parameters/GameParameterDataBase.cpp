/*
 * Describes the base tuning records and looks up products and star chest tiers in them. Both tier
 * getters go through TierAt and turn its null into a neutral number, so their callers need no null
 * check.
 */
#include "config/parameters/GameParameterDataBase.h"

#include "engine/reflect/Describe.h"

#include <algorithm>

DESCRIBE(GameParameterDataBase::IngameProduct) {
    FIELDS(productID, itemType, itemID, amount, costItemType, costItemID, costAmount);
}

DESCRIBE(GameParameterDataBase::ChapterConfig) {
    FIELDS(sagaLevelThreshold, starChestRewardInterval, starChestRewardMultiplier);
}

DESCRIBE(GameParameterDataBase::FailScreenLayoutConfig) {
    FIELDS(characters, positiveEnforcement, improvement, showPigsNoEnforcement, skipOpenShopPopup);
}

DESCRIBE(GameParameterDataBase) {
    FIELDS(ingameProducts, chestXpThreshold, playerXpFromSagaLevelComplete, playerXpFromSagaHardLevelComplete,
           playerXpFromSagaExtremeLevelComplete, playerXpFromRemainingMove, maxPlayerXpFromRemainingMove,
           chapterConfigs, DisableLossAversionOnNextAttempts, failScreenLayoutConfig, tapToSeeBoard);
}

// The braces fill the members by position, so the arguments must keep the order of declaration.
// Four of them are bools, and a swapped pair would still compile.
void GameParameterDataBase::FailScreenLayoutConfig::SetValue(std::string shown, bool positive, bool improved,
                                                             bool showPigs, bool skipShop) {
    *this = {std::move(shown), positive, improved, showPigs, skipShop};
}

const GameParameterDataBase::ChapterConfig* GameParameterDataBase::TierAt(const std::vector<ChapterConfig>& tiers,
                                                                          int sagaLevel) {
    // Searches from the back, so the first hit is the highest threshold reached, provided that
    // thresholds rise. With tiers at 1, 50 and 100, level 70 skips 100 and gives 50.
    const auto found = std::find_if(tiers.rbegin(), tiers.rend(),
                                    [sagaLevel](const auto& tier) { return tier.sagaLevelThreshold <= sagaLevel; });
    // The pointer leads into the caller's vector and is valid only while that stays unchanged.
    return found == tiers.rend() ? nullptr : &*found;
}

const GameParameterDataBase::IngameProduct* GameParameterDataBase::GetIngameProduct(std::string_view productId) const {
    const auto found = std::ranges::find(ingameProducts, productId, &IngameProduct::productID);
    return found == ingameProducts.end() ? nullptr : &*found;
}

int GameParameterDataBase::GetStarChestInterval(int sagaLevel) const {
    const ChapterConfig* tier = TierAt(chapterConfigs, sagaLevel);
    // Test for 0 before dividing by the interval.
    return tier ? tier->starChestRewardInterval : 0;
}

int GameParameterDataBase::GetStarChestRewardMultiplier(int sagaLevel) const {
    const ChapterConfig* tier = TierAt(chapterConfigs, sagaLevel);
    // A multiplier left at its default of 0 counts as 1, so it cannot wipe out a reward.
    return tier ? std::max(tier->starChestRewardMultiplier, 1) : 1;
}
