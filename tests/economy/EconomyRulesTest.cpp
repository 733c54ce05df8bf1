/*
 * Tests the economy rules on a player built from default parameters and a fixed seed. Each test
 * fills in just the configuration it needs, lets the player gain or claim something, and reads the
 * result from the inventory. Rewards arrive there as bundles whose ids show what was granted and
 * in which order, and their items are deposited when a bundle is claimed.
 */
#include "economy/inventory/Inventory.h"
#include "economy/rewards/RewardManager.h"
#include "economy/rules/PlayerEconomy.h"

#include <gtest/gtest.h>

#include <set>

namespace {

InventoryItemStacked Coins(int count) {
    return {ItemType::Currency, count, ItemIds::CurrencyHardCoin};
}

class EconomyRulesTest : public testing::Test {
protected:
    std::vector<std::string> BundleIds() const {
        std::vector<std::string> ids;
        for (const InventoryItemBundle& bundle : m_player.inventory.bundles) {
            ids.push_back(bundle.Id);
        }
        return ids;
    }

    EconomyParameters m_parameters;
    RewardConfigData m_rewards;
    // Refers to the two members above instead of copying them, so changes a test makes later take
    // effect. They must therefore be declared before it.
    const EconomyTuning m_tuning{m_parameters, m_rewards};
    PlayerEconomy m_player = PlayerEconomy::Seeded(m_parameters, 77);
};

TEST_F(EconomyRulesTest, ACycleDrawsEveryEntryOnceWhateverTheServerSends) {
    // Zero, a negative seed, the largest value and a negative used count must all still lead to a
    // full cycle.
    for (const std::int64_t seed : {std::int64_t{0}, std::int64_t{-1}, INT64_MAX}) {
        RewardRandomBucket bucket(seed);
        bucket.SetUsed(-3);
        std::set<int> drawn;
        for (int draw = 0; draw < 4; ++draw) {
            // Next returns a new bucket, so the result has to be stored to move on. Four draws
            // from four entries give each index once, and a fifth finds the cycle finished.
            bucket = bucket.Next(4);
            drawn.insert(bucket.RewardIndex());
        }
        EXPECT_EQ(drawn, (std::set{0, 1, 2, 3})) << seed;
        EXPECT_TRUE(bucket.Next(4).Finished());

        RewardRandomBucket loaded;
        loaded.Load(bucket.Save());
        EXPECT_EQ(loaded.InitialSeed(), bucket.InitialSeed());
    }
}

TEST_F(EconomyRulesTest, AStarChestIsMultipliedAndHoldsNoLockedPowerUp) {
    // A chest comes after every third level, and the final 2 doubles its 10 coins to 20.
    m_parameters.chapterConfigs = {{1, 3, 2}};
    // The power-up unlocks at level 20, beyond the six levels played, so it is left out and the
    // coins remain as the only item.
    m_parameters.powerupUnlocking = {{"ChillingWind", 20}};
    m_rewards.StarChestRewards = {{.items = {{ItemType::PowerUp, 1, "ChillingWind"}, Coins(10)}}};
    for (int level = 1; level <= 6; ++level) {
        m_player.CompleteSagaLevel(level, 0, m_tuning);
    }
    ASSERT_EQ(BundleIds(), (std::vector<std::string>{"StarChestRewards3", "StarChestRewards6"}));
    EXPECT_EQ(m_player.inventory.bundles.back().Items, std::vector{Coins(20)});
}

TEST_F(EconomyRulesTest, WhatIsLeftAfterASunChestCountsTowardsTheNext) {
    m_parameters.coinXpThresholds = {{{80, 80}, {}}};
    m_rewards.SunChestRewards = {{.firstCoin = 5, .items = {Coins(10)}}};
    // As after a longer list was replaced.
    m_player.sunChest.SetRewardIndex(9);
    m_player.GainXp(240, m_tuning);
    // The first 240 pass the first-coin mark at 80. Now 340 in all pay for a sun chest and leave
    // 90, so 250 were spent, and those 90 pass the mark again in the same call. The second coin
    // range is empty and grants nothing.
    m_player.GainXp(100, m_tuning);
    EXPECT_EQ(BundleIds(), (std::vector<std::string>{"FirstCoinRewards", "SunChestRewards", "FirstCoinRewards"}));
    EXPECT_EQ(m_player.inventory.CountOf(ItemType::Progress, ItemIds::PlayerXP), 90);
}

TEST_F(EconomyRulesTest, EmptyListsGrantNothing) {
    m_player.GainXp(300, m_tuning);
    EXPECT_TRUE(BundleIds().empty());
    // With no thresholds configured, any index gives empty ranges instead of reading outside the
    // list.
    const CoinXpThreshold none = m_parameters.GetCoinXpThreshold(4);
    EXPECT_TRUE(none.firstCoinRange.IsEmpty() && none.secondCoinRange.IsEmpty());
}

TEST_F(EconomyRulesTest, AClaimGetsPastAnUnknownTypeAndUnreadableSourceData) {
    const InventoryItemBundle bundle{.Id = "prize",
                                     .Source = BundleSourceType::BonfireEvent,
                                     .SourceData = "{",
                                     .Items = {{"Hat", "Straw", 2}, Coins(7)}};
    // The unknown type is left out of the reward to show, but the claim below still deposits it.
    EXPECT_EQ(RewardManager::CreateRewardFromBundle(bundle).items.size(), 1u);
    // The source data is broken JSON, so the sub-action falls back to its default.
    EXPECT_EQ(Inventory::AssignActionsFromBundle(bundle).subAction, "default");

    m_player.inventory.AddBundle(bundle);
    ASSERT_TRUE(m_player.Claim("prize", 0, m_tuning));
    EXPECT_EQ(m_player.inventory.GetItemCount("Hat", "Straw"), 2);
    EXPECT_EQ(m_player.inventory.CountOf(ItemType::Currency, ItemIds::CurrencyHardCoin), 7);
}

TEST_F(EconomyRulesTest, MinutesExtendARunningItemAndRestartOneThatRanOut) {
    // The deposit takes milliseconds, while the inventory stores the end of a timed item in
    // seconds.
    const auto endAfterDeposit = [this](std::int64_t second) {
        m_player.Deposit({ItemType::Timed, 30, ItemIds::TimedUnlimitedLives}, second * 1000);
        return m_player.inventory.CountOf(ItemType::Timed, ItemIds::TimedUnlimitedLives);
    };
    EXPECT_EQ(endAfterDeposit(1'000'000), 1'001'800);
    // 30 minutes are 1800 seconds. The item still runs until 1,001,800, so they are added to that
    // end and not to the current time.
    EXPECT_EQ(endAfterDeposit(1'000'100), 1'003'600);
    // By now it has run out, so the time counts from the deposit.
    EXPECT_EQ(endAfterDeposit(2'000'000), 2'001'800);
}

} // namespace
