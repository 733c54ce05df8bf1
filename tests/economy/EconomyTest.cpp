/*
 * Plays the game through text scripts, one command to a line, and checks lives, coins, chests and
 * the player's name on the screen, in the client's services and on the test server. The server can
 * be stopped or slowed, so that client actions pile up in a stored queue; a successful Sync then
 * brings both sides together before their counts are compared. One test plays no levels on the
 * map: it simulates a player against the real parameters to keep rewards and prices in proportion.
 * Time is moved by script commands too, so long waits cost little.
 */
#include "backend/operations/ClientOperationManager.h"
#include "backend/profile/UserData.h"
#include "config/items/ItemIds.h"
#include "config/parameters/MetaGameParameters.h"
#include "core/services/IUserPrefs.h"
#include "economy/config/RewardConfig.h"
#include "economy/inventory/Inventory.h"
#include "economy/lives/LifeManager.h"
#include "economy/profile/PlayerProfile.h"
#include "economy/rules/PlayerEconomy.h"
#include "engine/base/Strings.h"
#include "engine/reflect/Serialize.h"
#include "engine/scene/Time.h"
#include "support/MapTest.h"

#include <algorithm>

namespace {

// The tests count from the stock Begin leaves a new player with: 5 lives and 50 coins.
class EconomyTest : public MapTest {
protected:
    // As the save file holds them.
    static std::string QueuedActions() {
        // Saving first brings the stored text up to date. The queue is then parsed back from it,
        // so the result shows what a restart would find rather than what is in memory.
        Service<ClientOperationManager>()->Save();
        std::vector<std::string> actions;
        for (const auto& operation : ClientOperations::RestoreQueue(Service<IUserPrefs>()->GetString("Operations"))) {
            actions.push_back(operation->action);
        }
        return Strings::Join(actions, " ");
    }
    EconomyTest() { Begin(1); }

    static int Lives() { return Service<LifeManager>()->GetLives(); }

    // Returns once the level waits for a turn, which LoseLevel relies on: its single shot must be
    // accepted and use up the moves.
    void StartLevel() {
        Run("map-at 5\nuse-level out-of-reach\ntap PlayButton\nwait-tappable StartButton\ntap StartButton\nwait-turn");
    }
    void LoseLevel() { Run("shoot -30 1\nwait OutOfMovesPopup\nto-map"); }
    // The item is written as kind, id and amount, such as "Currency HardCoin 50". It returns with
    // FreeGiftPopup still open, so the caller decides when to tap ClaimButton. The function has to
    // stay void, because ASSERT_TRUE leaves it with a plain return.
    void ReceiveGift(const std::string& item) {
        Run("server bundle Donation " + item);
        ASSERT_TRUE(Sync());
        ReturnToMap();
        Run("wait FreeGiftPopup\nseconds 1");
    }
};

TEST_F(EconomyTest, ANewPlayersLivesAndCoinsOutlastARestartAndASync) {
    // Each round checks first and acts afterwards, so the three checks see the fresh player, the
    // state after the restart and the state after the flush. The closing "frames 1" merely gives
    // the last check a round of its own.
    for (const char* next : {"restart\nto-map", "call ClientOperationManager.Flush\nseconds 1", "frames 1"}) {
        Run("expect-text LimitedLives 5\nexpect-shown LivesFull\nexpect-text CoinsArea 50");
        Run(next);
    }
    EXPECT_EQ(ServerCount("Currency", "HardCoin"), 50);
}

TEST_F(EconomyTest, ALostLifeComesBackTwentyMinutesAfterTheLevelLoaded) {
    StartLevel();
    // The wait for the next life counts from here, not from the loss. If 70 seconds pass until the
    // check, about 1130 of the 1200 seconds are left; the margin of 10 covers the loading itself.
    const double loaded = Time::RealNow();
    Run("seconds 60");
    LoseLevel();
    Run("expect-text LimitedLives 4\nexpect-gone LivesFull");
    Picture("four-lives");
    const float left = Service<LifeManager>()->GetSecondsToNextLife();
    EXPECT_NEAR(left, 1200 - (Time::RealNow() - loaded), 10);

    // Stops 5 seconds short of the new life. One second later there are still 4 lives, and 6 more
    // seconds pass the mark by about 2.
    Run("skip " + std::to_string(left - 5) + "\nseconds 1\nexpect-text LimitedLives 4");
    Run("seconds 6\nexpect-text LimitedLives 5\nexpect-shown LivesFull");
}

TEST_F(EconomyTest, WithoutLivesThePlayButtonSellsARefillAndGoesOn) {
    Run("repeat 5 call LifeManager.ConsumeLife\ntap PlayButton\nwait OutOfLivesPopup\nseconds 1");
    Picture("out-of-lives");
    // The popup's own coins lie over the map's, clear of the time to the next life.
    Run("expect-shown OutOfLivesPopup/Coins\nexpect-text OutOfLivesPopup/Coins 50\nexpect-shown LimitedLives");
    // With the server down, both steps of the sale stay queued and can be read: the refill is
    // bought into the inventory and at once taken out again. That is why the server ends with no
    // LifeRefill, though 12 coins are gone.
    Run("server down\ntap Buy\nwait PreLevelPopup");
    EXPECT_EQ(QueuedActions(), "InventoryPurchase InventoryWithdraw");
    Run("server up");
    EXPECT_EQ(Lives(), 5);
    EXPECT_EQ(Coins(), 50 - 12);
    ASSERT_TRUE(Sync());
    EXPECT_EQ(ServerCount("Currency", "HardCoin"), 50 - 12);
    EXPECT_EQ(ServerCount("Progress", "LifeRefill"), 0);
}

TEST_F(EconomyTest, AChestWonOfflineIsTheServersToo) {
    Run("server down");
    for (int win = 0; win < 3; ++win) {
        BookWin();
    }
    // Taken before the server is back, so the chest's content is the client's own work.
    const auto own = Service<Inventory>()->GetBundle("StarChestRewards3");
    ASSERT_TRUE(own);
    Run("server up");
    ASSERT_TRUE(Sync());
    EXPECT_EQ(Service<Inventory>()->GetBundle("StarChestRewards3"), own);
    // Asks the server's state directly, so the match does not rest on what the client says after
    // the sync.
    const auto served =
        FromJsonText<std::vector<InventoryItemBundle>>(m_driver.ServerControl({"state", "inventory.itemBundles"}));
    const auto found = std::ranges::find(served, "StarChestRewards3", &InventoryItemBundle::Id);
    ASSERT_NE(found, served.end());
    EXPECT_EQ(found->Items, own->Items);
}

TEST_F(EconomyTest, ClaimedCoinsAreCountedAsTheyLand) {
    ReceiveGift("Currency HardCoin 50");
    // The claim must work without an answer, and its operation must still be queued for the check
    // at the end.
    Run("server down\ntap ClaimButton");
    // Gathers the distinct texts seen over 150 frames. A single jump from 50 to 100 would show two
    // amounts, so more than three texts mean that the count climbs in steps.
    std::set<std::string> shown;
    for (int frame = 0; frame < 150; ++frame) {
        shown.insert(Run("frames 1\ntree CoinsArea/Amount"));
        if (frame == 30) Picture("coins-flying");
    }
    EXPECT_GT(shown.size(), 3u);
    Run("expect-text CoinsArea 100");
    EXPECT_EQ(QueuedActions(), "ClaimBundle");
}

TEST_F(EconomyTest, UnlimitedLivesMakeALossFree) {
    ReceiveGift("Timed UnlimitedLives 30");
    Run("tap ClaimButton\nto-map\nseconds 2\nexpect-shown UnlimitedLives\nexpect-gone LimitedLives");
    Picture("unlimited-lives");
    StartLevel();
    LoseLevel();
    // The timed item covers the whole level, so the loss takes nothing from the 5 lives.
    EXPECT_EQ(Lives(), 5);
}

TEST_F(EconomyTest, APlaceOffTheLeaderboardHasNoChest) {
    // With one image in the list, 0 is the sole place with a chest; -1 lies before the list and 1
    // just past its end. The restart follows so that the game starts with the changed parameters.
    m_driver.ServerControl({"config", "GameParameterData.leaderboardChestsImage", R"(["gold"])"});
    Run("restart\nto-map");
    for (const auto& [position, chest] : {std::pair(-1, ""), std::pair(0, "gold"), std::pair(1, "")}) {
        EXPECT_EQ(Service<MetaGameParameters>()->GetLeaderboardChest(position), chest) << position;
    }
}

class BalanceTest : public GameTest {};

// Rewards and prices are tuned apart, and this keeps them on one scale.
TEST_F(BalanceTest, EachChapterEarnsAHandfulOfContinues) {
    constexpr int XpOfAUsualWin = 125;
    Run("to-map");
    const GameParameterData& parameters = Service<MetaGameParameters>()->Data();
    const EconomyTuning tuning{parameters, Service<RewardConfig>()->Data()};
    PlayerEconomy player = PlayerEconomy::Seeded(parameters, 77);
    for (int level = 1; level <= 45; ++level) {
        // Coins go back to zero at levels 1, 16 and 31 and are counted at 15, 30 and 45, so that
        // savings from one stretch cannot hide a poor next one.
        if (level % 15 == 1) player.inventory.SetCount("Currency", "HardCoin", 0);
        player.CompleteSagaLevel(level, XpOfAUsualWin, tuning);
        // Claiming takes the bundle off this list, which ends the loop. The id is copied into a
        // string first, as the bundle it belongs to goes away during the call.
        while (!player.inventory.bundles.empty()) {
            player.Claim(std::string(player.inventory.bundles.front().Id), 0, tuning);
        }
        if (level % 15 != 0) continue;
        // The division drops the remainder, so the range from 4 to 9 allows coins for at least 4
        // continues and for fewer than 10.
        const int continues = player.inventory.CountOf(ItemType::Currency, "HardCoin") / parameters.extraMovesPrice;
        EXPECT_TRUE(continues >= 4 && continues <= 9) << continues << " by level " << level;
    }
    for (const auto& product : parameters.ingameProducts) {
        EXPECT_LE(product.costAmount, 3 * parameters.extraMovesPrice) << product.productID;
    }
}

TEST_F(EconomyTest, AUserValueSetDuringASlowSendSurvivesTheAnswer) {
    // Half a second in, the request is under way and its answer is still held back. The value set
    // next is therefore unknown to that answer, which must not wipe it out when it lands.
    Run("server delay 2 /game\ncall ClientOperationManager.Flush\nseconds 0.5");
    Service<UserData>()->Set("Colour", "teal");
    Run("seconds 2");
    EXPECT_EQ(Service<UserData>()->GetString("Colour"), "teal");
    ASSERT_TRUE(Sync());
    EXPECT_TRUE(Strings::Contains(Run("server state"), "teal"));
}

TEST_F(EconomyTest, OnlyAnAcceptedNicknameIsKept) {
    // Looks the service up at each call, so nothing is held across the restart below.
    const auto profile = [] { return Service<PaddockMeta::PlayerProfile>(); };
    const std::string name = profile()->GetPlayerName();
    profile()->UpdatePlayerProfile("<b>", 1, {});
    Run("wait MessagePopup\nseconds 1\nexpect-text MessagePopup name");
    Picture("invalid-name");
    Run("to-map");
    EXPECT_EQ(profile()->GetPlayerName(), name);

    profile()->UpdatePlayerProfile("Thistledown", 1, {});
    // Reading the name after a restart shows that it was stored, not just changed in memory.
    Run("seconds 1\nrestart\nto-map");
    EXPECT_EQ(profile()->GetPlayerName(), "Thistledown");
}

// A claim tells the gain of each item id once, of the kind of the first item with it, and its coins and experience.
TEST_F(EconomyTest, AClaimTellsEachItemIdOnceAsTheKindItFirstCameAs) {
    const Ref<Inventory> inventory = Service<Inventory>();
    // Three of the items share an id, with amounts 2, 3 and 1. They are told as one gain of 6, and
    // the Timed one is counted in with the PowerUp that came first.
    inventory->AddBundle(BundleSourceType::Gift, "told", "", "",
                         {{ItemType::PowerUp, 2, ItemIds::PowerUpChillingWind},
                          {ItemType::Currency, 5, ItemIds::CurrencyHardCoin},
                          {ItemType::Timed, 3, ItemIds::PowerUpChillingWind},
                          {ItemType::PowerUp, 1, ItemIds::PowerUpChillingWind}});
    inventory->ApplyClaimBundleOperation("told");
    Run("seconds 60");
    const std::vector<std::string> gains = Strings::Split(Run("server events item_gain"), "\n");
    ASSERT_EQ(std::ranges::count_if(gains, [](const std::string& line) { return Strings::Contains(line, "chill"); }),
              1);
    // The count asserted above guarantees a match, so the iterator may be dereferenced.
    const auto told =
        std::ranges::find_if(gains, [](const std::string& line) { return Strings::Contains(line, "chill"); });
    EXPECT_TRUE(Strings::Contains(*told, R"("item":"chilling_cloud")") &&
                Strings::Contains(*told, R"("amount_item":"6")"))
        << *told;
}

} // namespace
