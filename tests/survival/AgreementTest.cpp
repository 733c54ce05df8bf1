#include "backend/operations/ClientOperationManager.h"
#include "economy/inventory/Inventory.h"
#include "engine/base/Random.h"
#include "engine/reflect/Serialize.h"
#include "level/model/content/ILevelContentManager.h"
#include "support/GameTest.h"
#include "survival/Rounds.h"

namespace {

class AgreementTest : public GameTest {
protected:
    AgreementTest() { Run("to-map"); }

    // The counts, and the bundles of the chests, in an order of their own. Gifts are the server's alone.
    static std::set<std::string> Holdings() {
        const InventoryItemList& inventory = Service<Inventory>()->InventoryItems();
        std::set<std::string> holdings;
        for (const InventoryItemStacked& item : inventory.stackedItems) {
            if (item.count != 0) holdings.insert(ToJsonText(item));
        }
        for (const InventoryItemBundle& bundle : inventory.bundles) {
            if (IsChest(bundle)) holdings.insert(ToJsonText(bundle));
        }
        return holdings;
    }
    static bool IsChest(const InventoryItemBundle& bundle) {
        using enum BundleSourceType;
        return bundle.Source == StarChest || bundle.Source == SunChest || bundle.Source == FirstCoin ||
               bundle.Source == SecondCoin;
    }
    static void ClaimChests() {
        for (const InventoryItemBundle& bundle : std::vector(Service<Inventory>()->InventoryItems().bundles)) {
            if (IsChest(bundle)) Service<Inventory>()->ApplyClaimBundleOperation(bundle.Id);
        }
    }
};

// The whole saga, whose three packs hold 45 levels, each won with the experience of its own difficulty.
TEST_F(AgreementTest, TheServerWorksOutTheWholeSagaAsTheGameDid) {
    RandomSource random(1);
    for (int level = 1; level <= 45; ++level) {
        const LevelDifficultyTag difficulty = Service<ILevelContentManager>()->GetLevelDifficultyTag(level);
        BookWin(/*movesLeft=*/random.Range(0, 8), static_cast<int>(difficulty));
        const std::set<std::string> own = Holdings();
        ASSERT_TRUE(Sync());
        ASSERT_EQ(Holdings(), own) << "level " << level;
        if (random.Value() < 0.7f) ClaimChests();
    }
    EXPECT_EQ(ServerCount("Progress", "SagaLevel"), 46);
}

TEST_F(AgreementTest, TheServerWorksOutPlayedWinsAsTheGameDid) {
    // The sunflower's bonus experience, from the tenth level on, comes only with the server's answer.
    Run("server config GameParameterData.sunflowerConfig.enabled false\nrestart\nto-map");
    for (int level = 1; level <= Rounds(4, 45); ++level) {
        Run("server down /game/operation\nwin\nseconds 1\nserver up");
        // The win is still queued, so these are the game's own figures.
        ASSERT_EQ(ServerCount("Progress", "SagaLevel"), level);
        const std::set<std::string> own = Holdings();
        ASSERT_TRUE(Sync());
        ASSERT_EQ(Holdings(), own) << "level " << level;
    }
}

TEST_F(AgreementTest, NoOperationIsLostOrDoubledOnABadNetwork) {
    const std::vector<std::string> troubles = {
        "server drop-next-answer /game", "server down /game", "server up",           "server delay 3 /game",
        "server delay 40 /game",         "server delay 0",    "server expire-tokens"};
    RandomSource random(2);
    // Enough for every amount of the long form, 1 to 2,000 coins.
    Run("server inventory Currency HardCoin 3000000\nrestart\nto-map");
    int coins = Service<Inventory>()->GetCoins();
    ASSERT_EQ(coins, 3000000);
    for (int operation = 0; operation < Rounds(60, 2000); ++operation) {
        // No two amounts are alike, so a loss and a double cannot cancel out.
        const int amount = -1 - operation;
        Service<Inventory>()->ApplyInventoryOperation(ItemType::Currency, amount, "HardCoin");
        coins += amount;

        if (random.Value() < 0.5f) Run(troubles[random.Range(0, static_cast<int>(troubles.size()))]);
        if (random.Value() < 0.6f) Service<ClientOperationManager>()->Flush();
        m_driver.RunFrames(random.Range(2, 400));
        if (random.Value() < 0.05f) Run("kill\nto-map");
        ASSERT_EQ(Service<Inventory>()->GetCoins(), coins) << "operation " << operation;
    }

    Run("server up\nserver delay 0\nseconds 120\nrestart\nto-map");
    ASSERT_TRUE(Sync() || Sync());
    EXPECT_EQ(Service<ClientOperationManager>()->QueueSize(), 0);
    EXPECT_EQ(Service<Inventory>()->GetCoins(), coins);
    EXPECT_EQ(ServerCount("Currency", "HardCoin"), coins);
}

} // namespace
