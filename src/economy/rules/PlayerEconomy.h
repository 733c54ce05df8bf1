#pragma once

#include "economy/rules/RewardRules.h"

// All that a player owns, as one record, with each inventory operation as the game applies it. The server keeps one for
// each player. Times are milliseconds on the server clock; an operation that answers false has changed nothing.
struct PlayerEconomy {
    DESCRIBED(PlayerEconomy)

    // A new player: level 1, the starting items, bundles and avatars, and three fresh draws.
    static PlayerEconomy Seeded(const EconomyParameters& parameters, std::int64_t seed);

    void Deposit(const InventoryItemStacked& item, std::int64_t time);
    bool Withdraw(const InventoryItemStacked& item);
    bool Purchase(const GameParameterDataBase::IngameProduct& product, std::int64_t time);
    bool Claim(std::string_view bundleId, std::int64_t time, const EconomyTuning& tuning);
    // Opens the oldest bundles, as their claims would, until at most that many are left unopened.
    void OpenOldestBundlesPast(std::size_t most, std::int64_t time, const EconomyTuning& tuning);
    void UnlockAvatar(int avatar);

    // Adds experience, with the coins and sun chests that it earns.
    void GainXp(int xp, const EconomyTuning& tuning);
    // False for a level that was won before.
    bool CompleteSagaLevel(int level, int xp, const EconomyTuning& tuning);

    // Its JSON is the "inventory" of the player state.
    InventoryItemList inventory;
    std::vector<int> unlockedAvatars;
    RewardRandomBucket starChest;
    RewardRandomBucket avatarStarChest;
    RewardRandomBucket sunChest;

private:
    void GrantSunChestsOf(const InventoryItemBundle& bundle, const EconomyTuning& tuning);
};
