/*
 * Answers two questions from the economy tuning: from which saga level a power-up may be used, and
 * at what experience a sun chest's two coin rewards fall. For the coins, the chest's reward index
 * picks an entry, and the chest itself then draws a value from that entry's range.
 */
#include "config/parameters/EconomyParameters.h"

#include "config/parameters/RewardRandomBucket.h"
#include "engine/reflect/Describe.h"

#include <algorithm>

namespace {

int DrawXp(const XpRandomRange& range, const RewardRandomBucket& bucket, int seedOffset) {
    return range.IsEmpty() ? 0 : bucket.CalculateRandomValue(range.minValue, range.maxValue, seedOffset);
}

} // namespace

DESCRIBE(PowerupUnlocking) {
    FIELDS(itemId, level);
}

DESCRIBE(XpRandomRange) {
    FIELDS(minValue, maxValue);
}

DESCRIBE(CoinXpThreshold) {
    FIELDS(firstCoinRange, secondCoinRange);
}

DESCRIBE(EconomyParameters) {
    FIELDS(coinXpThresholds, powerupUnlocking, startingInventoryItems, initialAvatars, initialAvatarId, initialBundles);
}

bool EconomyParameters::IsPowerUpUnlocked(int sagaLevel, std::string_view itemId) const {
    return sagaLevel >= GetPowerUpUnlockedLevel(itemId);
}

int EconomyParameters::GetPowerUpUnlockedLevel(std::string_view itemId) const {
    const auto found = std::ranges::find(powerupUnlocking, itemId, &PowerupUnlocking::itemId);
    // The first entry wins if an item is listed twice.
    return found == powerupUnlocking.end() ? 0 : found->level;
}

CoinXpThreshold EconomyParameters::GetCoinXpThreshold(int rewardIndex) const {
    if (coinXpThresholds.empty()) return {};
    // A negative index is raised to 0 first, because the cast would turn it into a huge number.
    // With three entries, index 4 gives entry 1.
    return coinXpThresholds[static_cast<std::size_t>(std::max(rewardIndex, 0)) % coinXpThresholds.size()];
}

int EconomyParameters::FirstCoinXp(const RewardRandomBucket& sunChest) const {
    return DrawXp(GetCoinXpThreshold(sunChest.RewardIndex()).firstCoinRange, sunChest, 0);
}

int EconomyParameters::SecondCoinXp(const RewardRandomBucket& sunChest) const {
    // Offset 1, against 0 for the first coin, keeps the two draws of one chest apart.
    return DrawXp(GetCoinXpThreshold(sunChest.RewardIndex()).secondCoinRange, sunChest, 1);
}
