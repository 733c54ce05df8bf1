#include <chrono>
#include <cstdio>
#include <filesystem>

#include "backend/kit/Signatures.h"
#include "backend/operations/ClientOperationManager.h"
#include "backend/save/UserPrefs.h"
#include "backend/session/SkerryServices.h"
#include "backend/session/SkerrySessionManager.h"
#include "backend/settings/BuildSettings.h"
#include "backend/signin/INetworkProviderManager.h"
#include "config/build/ServerAddress.h"
#include "config/parameters/MetaGameParameters.h"
#include "economy/inventory/Inventory.h"
#include "engine/base/Crypto.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/device/DesktopDevice.h"
#include "engine/device/KeyValueStore.h"
#include "engine/net/Http.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/text/Label.h"
#include "support/GameTest.h"
#include "support/ServerTest.h"

namespace {

class SyncTest : public GameTest {
protected:
    SyncTest() { Run("to-map"); }

    static std::string User() { return Service<UserPrefs>()->CurrentUserId(); }
    static int Level() { return Service<Inventory>()->GetSagaLevel(); }
    static int Xp() { return Service<Inventory>()->GetPlayerXp(); }
    static int Coins() { return Service<Inventory>()->GetCoins(); }
    static int Queued() { return Service<ClientOperationManager>()->QueueSize(); }
    // Buys that many extra birds with coins, and gives what one cost.
    static int BuyExtraBirds(int purchases) {
        int price = 0;
        for (int purchase = 0; purchase < purchases; ++purchase) {
            const int before = Coins();
            EXPECT_EQ(Service<Inventory>()->ApplyInventoryPurchaseOperation("ExtraBird"),
                      ClientOperations::OperationResult::Succeed);
            price = before - Coins();
        }
        return price;
    }

    void ExpectServerAgrees() {
        EXPECT_EQ(Queued(), 0);
        EXPECT_EQ(ServerCount("Progress", "SagaLevel"), Level());
        EXPECT_EQ(ServerCount("Progress", "PlayerXP"), Xp());
        EXPECT_EQ(ServerCount("Currency", "HardCoin"), Coins());
    }
};

TEST_F(SyncTest, TheFirstLaunchRegistersAndTheSecondRestores) {
    const std::string user = User();
    EXPECT_EQ(user, Service<SkerryServices>()->GetAccountId());
    const std::string path = Service<UserPrefs>()->PrefsFilePath();
    EXPECT_EQ(Files::ListFolders(Files::FolderOf(Files::FolderOf(path))), std::vector{user});
    EXPECT_TRUE(Files::Read(path).starts_with("EN"));
    EXPECT_FALSE(Strings::Contains(Files::Read(path), "LastVersion"));
    // What would open the account stays out of the device settings.
    const std::string token = DesktopDevice::Current().GetSecret("Skerry.RefreshToken");
    ASSERT_FALSE(token.empty());
    KeyValueStore::Save();
    EXPECT_FALSE(Strings::Contains(Files::Read(KeyValueStore::FilePath()), token));

    Run("restart\nto-map\nexpect SkerrySessionManager.currentUserLoginStatus SameUser");
    EXPECT_EQ(User(), user);

    // Where an older build kept it, it still restores the player, and then moves.
    KeyValueStore::SetString("Skerry.RefreshToken", DesktopDevice::Current().GetSecret("Skerry.RefreshToken"));
    DesktopDevice::Current().SetSecret("Skerry.RefreshToken", "");
    Run("restart\nto-map\nexpect SkerrySessionManager.currentUserLoginStatus SameUser");
    EXPECT_EQ(User(), user);
    EXPECT_FALSE(KeyValueStore::HasKey("Skerry.RefreshToken"));
}

TEST_F(SyncTest, AnOfflineWinSurvivesAKillAndCountsOnce) {
    Run("server down\nwin");
    const int xp = Xp();
    EXPECT_FALSE(Sync());
    Run("kill\nto-map");
    EXPECT_EQ(Level(), 2);
    EXPECT_EQ(ServerCount("Progress", "SagaLevel"), 1);

    Run("server up\nkill\nto-map\nkill\nto-map");
    ASSERT_TRUE(Sync());
    EXPECT_EQ(Level(), 2);
    EXPECT_EQ(Xp(), xp);
    ExpectServerAgrees();
}

TEST_F(SyncTest, ALostAnswerAppliesNothingTwice) {
    Run("server down\nwin");
    Service<Inventory>()->ApplyInventoryPurchaseOperation("ExtraBird");
    const int xp = Xp();
    const int coins = Coins();
    Run("server up\nserver drop-next-answer /game");
    Sync();
    EXPECT_EQ(ServerCount("Progress", "SagaLevel"), 2);

    ASSERT_TRUE(Sync());
    EXPECT_EQ(Level(), 2);
    EXPECT_EQ(Xp(), xp);
    EXPECT_EQ(Coins(), coins);
    ExpectServerAgrees();
}

// Far more than the server takes in one request, as a long play offline may leave: the queue goes in parts, and the
// lost answer to one of them applies nothing twice.
TEST_F(SyncTest, ALongQueueGetsThroughWholeAndOnce) {
    Run("server inventory Currency HardCoin 100000");
    ASSERT_TRUE(Sync());
    Run("server down");
    constexpr int Purchases = 1100;
    for (int purchase = 0; purchase < Purchases; ++purchase) {
        Service<Inventory>()->ApplyInventoryPurchaseOperation("ExtraBird");
    }
    ASSERT_EQ(Queued(), Purchases);
    const int coins = Coins();

    Run("server up\nserver drop-next-answer /game");
    Sync();
    ASSERT_TRUE(Sync());
    EXPECT_EQ(Coins(), coins);
    ExpectServerAgrees();
}

TEST_F(SyncTest, APurchaseDuringASendStaysOnTopOfTheServersCoins) {
    const int before = Coins();
    Run("server inventory Currency HardCoin 1000\nserver delay 2 /game");
    Service<ClientOperationManager>()->Flush();
    Run("seconds 0.5");
    Service<Inventory>()->ApplyInventoryPurchaseOperation("ExtraBird");
    const int price = before - Coins();
    ASSERT_GT(price, 0);

    Run("seconds 3");
    EXPECT_EQ(Coins(), 1000 - price);
    ASSERT_TRUE(Sync());
    ExpectServerAgrees();
}

TEST_F(SyncTest, AnAnswerFromBeforeAReloginLeavesTheQueueAlone) {
    BookWin();
    Run("server delay 8 /game/operation");
    Service<ClientOperationManager>()->Flush();
    Run("seconds 0.5\ncall GameLoader.Restart 0\nseconds 1\nto-map\nserver delay 20 /game/operation");
    BookWin();
    Service<ClientOperationManager>()->Flush();
    // The old answer has come while the new session's send is still out.
    Run("seconds 9");
    EXPECT_TRUE(Service<ClientOperationManager>()->IsSending());
    EXPECT_EQ(Level(), 3);
    Run("server delay 0\nseconds 25\nto-map");
    ASSERT_TRUE(Sync());
    EXPECT_EQ(Level(), 3);
    ExpectServerAgrees();
}

TEST_F(SyncTest, AnAnswerThatHoldsNoStateKeepsTheQueueAndBlocksNothing) {
    BookWin();
    for (const char* answer : {"200", "200 {broken", "200 []", "500"}) {
        Run(std::string("allow-error Operation\nserver answer-next /game/operation ") + answer);
        EXPECT_FALSE(Sync()) << answer;
        EXPECT_EQ(Level(), 2) << answer;
    }
    ASSERT_TRUE(Sync());
    ExpectServerAgrees();
}

// A server that answers every request with a state of 200,000 unopened bundles of the kinds that the game shows and
// claims, where a player keeps at most 1,000: the game refuses each such state whole and comes to the map in seconds,
// playing on with its own copy and queue as they were, where it took minutes over them and never got to the map.
TEST_F(SyncTest, AStateOfFarMoreBundlesThanAPlayerKeepsIsRefusedInAMoment) {
    BookWin();
    const int coins = Coins();
    Json state = Json::Parse(m_driver.ServerControl({"state"}));
    Json bundles = Json::Array();
    const std::vector<std::string> sources = {"IAP", "PlayerCommReward", "StarChest", "Gift"};
    for (int index = 0; index < 200'000; ++index) {
        const Json coin = Json::Object({{"type", "Currency"}, {"id", "HardCoin"}, {"amount", 1}});
        bundles.Add(Json::Object({{"id", Format("forged{0}", index)},
                                  {"source", sources[static_cast<std::size_t>(index) % sources.size()]},
                                  {"sourceData", ""},
                                  {"message", ""},
                                  {"items", Json::Array({coin})}}));
    }
    Json inventory = state["inventory"];
    inventory.Set("itemBundles", std::move(bundles));
    m_driver.ServerControl({"put-state", "inventory", inventory.Dump()});

    const auto began = std::chrono::steady_clock::now();
    Run("restart\nto-map\nwait-tappable PlayButton");
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    EXPECT_LT(seconds, 15 * ServerTest::Slowness());
    Picture("refused-state");
    for (const std::string& source : sources) {
        EXPECT_TRUE(Service<Inventory>()->GetBundles(FromJson<BundleSourceType>(Json(source))).empty()) << source;
    }
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Level(), 2);
    EXPECT_FALSE(Sync());
    EXPECT_GT(Queued(), 0);
    std::printf("figure: a state of 200,000 unopened bundles in every answer: the map came in %.1f s\n", seconds);
}

TEST_F(SyncTest, AStateWithoutChestRecordsLeavesTheChestsAlone) {
    Json state = Json::Parse(m_driver.ServerControl({"state"}));
    for (const char* key : {"sunChests", "starChests", "avatarStarChests"}) {
        ASSERT_TRUE(state.Has(key));
        state.Remove(key);
    }
    m_driver.ServerControl({"answer-next", "/game/operation", "200", state.Dump()});
    Service<Inventory>()->ApplyInventoryPurchaseOperation("ExtraBird");
    Sync();
    for (int win = 0; win < 12; ++win)
        BookWin(5);
    const std::size_t bundles = Service<Inventory>()->GetBundles(BundleSourceType::StarChest).size();
    ASSERT_TRUE(Sync());
    EXPECT_EQ(Service<Inventory>()->GetBundles(BundleSourceType::StarChest).size(), bundles);
}

TEST_F(SyncTest, TheServedConfigurationHoldsOfflineUnlessItIsWronglySigned) {
    const auto price = [] { return Service<MetaGameParameters>()->Data().extraMovesPrice; };
    Run("server config GameParameterData.extraMovesPrice 123\nrestart\nto-map");
    EXPECT_EQ(price(), 123);
    Run("server down\nrestart\nto-map");
    EXPECT_EQ(price(), 123);
    Run("server up\nserver config GameParameterData.extraMovesPrice 1\nserver sign-config-wrongly\nrestart\nto-map");
    EXPECT_EQ(price(), 123);
}

TEST_F(SyncTest, AMandatoryRequestWaitsBehindOneErrorPopup) {
    BookWin();
    Run("server down");
    std::optional<bool> outcome;
    Service<ClientOperationManager>()->Flush({Owner::Run(), [&outcome](bool success) { outcome = success; }},
                                             RequestType::Mandatory);
    Run("wait NetworkErrorPopup\nseconds 40\nexpect-shown NetworkErrorPopup 1\nserver up\nseconds 5");
    Picture("network-error");
    EXPECT_FALSE(outcome);

    Run("back\nseconds 5\nexpect-gone NetworkErrorPopup");
    EXPECT_EQ(outcome, true);
    EXPECT_EQ(ServerCount("Progress", "SagaLevel"), 2);
}

TEST_F(SyncTest, SigningOutUnlinksTheNetworkAndKeepsThePlayer) {
    const std::string user = User();
    const Ref<SkerrySessionManager> session = Service<SkerrySessionManager>();
    Run("device-answers sign-in succeeded\nshow SignInConnectPopup\ntap GoogleSignInButton\nwait "
        "GenericErrorPopup\nto-map");
    ASSERT_TRUE(session->IsAnyNetworkConnected());

    session->DisconnectAccount({});
    Run("wait GenericErrorPopup\nexpect-text GenericErrorPopup stays\nto-map");
    EXPECT_FALSE(session->IsAnyNetworkConnected());
    EXPECT_EQ(User(), user);
}

TEST_F(SyncTest, AFailedRestoreAfterAReloginIsNoLogin) {
    Run("server down /cloud/\ncall GameLoader.Restart 0\nseconds 1\nto-map");
    EXPECT_FALSE(Service<SkerryServices>()->IsLoggedIn());
    Run("server up");
    Service<SkerrySessionManager>()->RetryLogin(false, false);
    Run("seconds 3");
    EXPECT_TRUE(Service<SkerryServices>()->IsLoggedIn());
}

TEST_F(SyncTest, ABanDuringPlayEndsOnTheSplash) {
    Run("server ban\nallow-error Operation");
    BookWin();
    Service<ClientOperationManager>()->Flush();
    Run("wait Splash\nwait PlayerBanPopup\nseconds 5\nexpect-gone PlayButton");
}

TEST_F(SyncTest, AScheduledErasureIsAnnouncedAtTheNextStart) {
    Run("server schedule-erasure 86400\nrestart\nwait DeviceDialog\nseconds 1");
    Picture("erasure");
    Run("to-map");
}

// Each is a round trip to the backend, and the splash waits for the login.
TEST_F(SyncTest, TheLoginAsksWhetherTheTermsStandAcceptedBesideWhetherAnErasureIsScheduled) {
    Run("server delay 1 /cloud/consent/\nrestart\nwait-until SkerryServices.isLoginInProgress true");
    const double asked = Time::RealNow();
    Run("wait-until SkerryServices.isLoginInProgress false");
    EXPECT_LT(Time::RealNow() - asked, 1.5);
    Run("expect SkerryServices.isLoggedIn true\nto-map");
}

TEST_F(SyncTest, ANewTagAnnouncesARecoveredAccountOnce) {
    ASSERT_TRUE(Sync());
    Json state = Json::Parse(m_driver.ServerControl({"state"}));
    state["profile"].Set("tag", "#OTHER");
    m_driver.ServerControl({"answer-next", "/game/login", "200", state.Dump()});
    Run("restart\nwait GenericErrorPopup\nseconds 1");
    Picture("recovered");
    Run("server down\ntap Ok\nwait Splash\nwait-tappable PlayButton\nseconds 3\nexpect-gone GenericErrorPopup");
}

// One player on two devices, each buying offline between the other's syncs, as each numbers what it queues on from the
// last id that the server told it: everything that either did reaches the server, once, though an answer is lost.
TEST_F(SyncTest, TwoDevicesOfOnePlayerEachGetEverythingThroughOnce) {
    const std::string signIn =
        "device-answers sign-in succeeded\ndevice-account robin\nshow SignInConnectPopup\n"
        "tap GoogleSignInButton\n";
    Run("map-at 3\n" + signIn + "wait GenericErrorPopup\ntap Ok");
    const std::string user = User();
    Run("device tablet\nto-map\n" + signIn +
        "wait-tappable SelectRemoteSafeButton\ntap SelectRemoteSafeButton\nwait-tappable Handle\n"
        "drag 830 501 520 501\nwait GenericErrorPopup\ntap Ok\n"
        "wait Splash\nto-map");
    ASSERT_EQ(User(), user);

    constexpr int Given = 1000;
    Run(Format("server inventory Currency HardCoin {0}", Given));
    ASSERT_TRUE(Sync());
    Run("device game\nto-map");
    ASSERT_TRUE(Sync());
    ASSERT_EQ(User(), user);
    ASSERT_EQ(ServerCount("Currency", "HardCoin"), Given);

    // Each buys offline in turn, the first device first and the tablet later.
    int bought = 0;
    int price = 0;
    for (const auto& [device, purchases] : {std::pair{"game", 3}, {"tablet", 3}, {"game", 2}, {"tablet", 4}}) {
        Run(Format("server down\ndevice {0}\nto-map", device));
        price = BuyExtraBirds(purchases);
        bought += purchases;
    }
    // The tablet sends first, as it starts, and loses its answer; then the first device.
    Run("server up\nserver drop-next-answer /game\nrestart\nto-map");
    ASSERT_TRUE(Sync());
    EXPECT_EQ(Queued(), 0);
    Run("device game\nto-map");
    ASSERT_TRUE(Sync());
    EXPECT_EQ(Queued(), 0);
    ASSERT_GT(price, 0);
    const int spent = Given - ServerCount("Currency", "HardCoin");
    EXPECT_EQ(spent, bought * price);
    EXPECT_EQ(Coins(), Given - bought * price);
    std::printf("figure: %d of %d purchases made offline on two devices of one player reached the server\n",
                spent / price, bought);
}

// Another device of the player's plays on behind the back of this one, which the server's controls stand in for: the
// sun bar that this one showed is then more than the player has, with no chest for it. A win on this one fills the
// bar from where the win began, without a chest; and at rest on the map it shows, within the map's interval of
// flushes, the server's coins, level and lives, and a sun bar that passes no chest.
TEST_F(SyncTest, AMapAtRestShowsWhatAnotherDeviceHasWonAndTheSunBarPassesNoChestThatItOpened) {
    const auto text = [](const std::string& name) {
        const Ref<SceneObject> shown = Scenes::Find(name);
        return shown && shown->IsActiveInHierarchy() ? shown->GetComponent<Label>()->Text() : std::string();
    };
    Run("server inventory Progress PlayerXP 300\nrestart\nto-map\nseconds 5");
    ASSERT_EQ(text("SunChestBar/FillMeter/AmountText"), "300/500");

    Run("server inventory Progress PlayerXP 100\nopen-level one-move\nautoplay\nwait LevelCompletePopup");
    bool full = false;
    for (int step = 0; step < 16; ++step) {
        Run("seconds 0.25");
        full |= text("LevelCompletePopup/SunBar/Bar/FillMeter/AmountText") == "500/500";
    }
    EXPECT_FALSE(full) << "the win's sun bar went round past a chest that the server does not give";
    EXPECT_EQ(text("LevelCompletePopup/SunBar/Bar/FillMeter/AmountText"), Format("{0}/500", Xp()));
    Run("to-map\nseconds 5\nclose-popups");
    const std::string coins = std::to_string(Coins());

    Run("server inventory Currency HardCoin 143\nserver level 6\nserver timed-item UnlimitedLives 60");
    Run("server inventory Progress PlayerXP 40");
    double caughtUp = -1;
    for (double waited = 0; waited < 60; waited += 0.5) {
        Run("seconds 0.5\nclose-popups");
        full |= text("SunChestBar/FillMeter/AmountText") == "500/500";
        if (caughtUp < 0 && text("CoinsArea/Amount") == "143") caughtUp = waited;
    }
    ASSERT_GE(caughtUp, 0) << "the map still shows " << coins << " coins";
    EXPECT_LE(caughtUp, 33.5);
    EXPECT_FALSE(full) << "the map's sun bar went round past a chest that the other device opened";
    EXPECT_EQ(text("SunChestBar/FillMeter/AmountText"), "40/500");
    EXPECT_EQ(text("PlayButton/Face/Text"), "Level 6");
    EXPECT_NE(text("LivesArea/TimeCounter"), "");
    Picture("map-caught-up");
    std::printf("figure: a map at rest showed the coins that another device had won after %.1f s\n", caughtUp);
}

// A save put back from before the device's last sends: the server has had more of its ids than the save has given out.
// What is queued during its first send has never been sent, and still gets through.
TEST_F(SyncTest, ASaveBroughtBackFromBeforeLosesNothingQueuedDuringItsFirstSend) {
    Run("server inventory Currency HardCoin 1000");
    ASSERT_TRUE(Sync());
    const std::string path = Service<UserPrefs>()->PrefsFilePath();
    const std::string before = Files::Read(path);
    for (int purchase = 0; purchase < 2; ++purchase) {
        Service<Inventory>()->ApplyInventoryPurchaseOperation("ExtraBird");
    }
    ASSERT_TRUE(Sync());
    const int coins = ServerCount("Currency", "HardCoin");
    Run("kill");
    Files::Write(path, before);

    Run("server delay 3 /game/login\nrestart\nwait-until ClientOperationManager.m_currentSyncStatus Syncing");
    const int local = Coins();
    Service<Inventory>()->ApplyInventoryPurchaseOperation("ExtraBird");
    const int price = local - Coins();
    Run("to-map\nseconds 4");
    ASSERT_TRUE(Sync());
    EXPECT_EQ(ServerCount("Currency", "HardCoin"), coins - price);
    ExpectServerAgrees();
}

// The queue of an older game, whose operations name no device, goes as it was numbered, once though an answer is lost,
// beside what the game queues since under its device's name.
TEST_F(SyncTest, TheQueueOfAnOlderGameGoesThroughOnce) {
    Run("server inventory Currency HardCoin 1000");
    ASSERT_TRUE(Sync());
    Run("server down");
    const int before = Coins();
    for (int purchase = 0; purchase < 3; ++purchase) {
        Service<Inventory>()->ApplyInventoryPurchaseOperation("ExtraBird");
    }
    // As an older game saved them.
    Json saved = Json::Parse(Service<UserPrefs>()->GetString("Operations"));
    for (auto& [kind, operations] : saved.Members()) {
        for (Json& operation : operations.Items()) {
            EXPECT_TRUE(operation.Remove("device")) << kind;
        }
    }
    Service<UserPrefs>()->SetString("Operations", saved.Dump());
    Service<UserPrefs>()->DeleteKey("OperationsDevice");
    Service<UserPrefs>()->DeleteKey("OperationsDeviceFolder");
    Run("frames 2\nkill\nto-map");
    Service<Inventory>()->ApplyInventoryPurchaseOperation("ExtraBird");
    const int spent = before - Coins();
    EXPECT_FALSE(Service<UserPrefs>()->GetString("OperationsDevice").empty());

    Run("server up\nserver drop-next-answer /game\nrestart\nto-map");
    ASSERT_TRUE(Sync());
    EXPECT_EQ(ServerCount("Currency", "HardCoin"), 1000 - spent);
    ExpectServerAgrees();
}

// A data folder copied whole, as to carry a save to another computer, and played on beside the one that it was copied
// from: what each queues from then on is numbered apart, what was queued before the copy is applied once, and the
// server has everything.
TEST_F(SyncTest, ACopiedDataFolderPlaysOnBesideTheFirstAndLosesNothing) {
    Run("server inventory Currency HardCoin 1000");
    ASSERT_TRUE(Sync());
    Run("server down");
    int bought = 0;
    int price = 0;
    const auto buy = [&](int purchases) {
        price = BuyExtraBirds(purchases);
        bought += purchases;
    };
    buy(2);
    Run("frames 2");
    std::filesystem::copy(m_saves.PathOf("game"), m_saves.PathOf("tablet"), std::filesystem::copy_options::recursive);

    Run("device tablet\nto-map");
    EXPECT_EQ(Queued(), 2);
    buy(3);
    Run("device game\nto-map");
    buy(2);
    Run("server up\nrestart\nto-map");
    ASSERT_TRUE(Sync());
    Run("device tablet\nto-map");
    ASSERT_TRUE(Sync());
    EXPECT_EQ(Queued(), 0);
    ASSERT_GT(price, 0);
    const int spent = 1000 - ServerCount("Currency", "HardCoin");
    EXPECT_EQ(spent, bought * price);
    std::printf("figure: %d of %d purchases made on a data folder and its copy reached the server\n", spent / price,
                bought);
}

// A device whose player signs in elsewhere, through the network that it linked, as many times as a player keeps
// sessions, with a win still queued that it could not send since: at its next start it signs in again through the
// network, and keeps its save and the win, which reaches the server.
TEST_F(SyncTest, ADevicePushedOutByItsPlayersNewerSessionsSignsInAgainAndKeepsItsSave) {
    const std::string user = User();
    Run("device-answers sign-in succeeded\nshow SignInConnectPopup\ntap GoogleSignInButton\nwait "
        "GenericErrorPopup\nto-map");
    ASSERT_TRUE(Service<SkerrySessionManager>()->IsAnyNetworkConnected());
    BookWin();
    ASSERT_TRUE(Sync());

    const std::optional<Skerry::NetworkCredentials> network =
        Service<INetworkProviderManager>()->GetNetworkCredentials();
    ASSERT_TRUE(network);
    const std::string environment = Crypto::ToBase64("{}");
    const std::string login =
        Json::Object({{"env", environment},
                      {"signature", Skerry::Signatures::OfEnvironment(BuildSettings::ClientSecret(), environment)},
                      {"network", Json::Object({{"type", "google"}, {"credentials", network->Credentials}})}})
            .Dump();
    const std::string url =
        ServerAddress::Backend() + "/session/1/apps/" + std::string(BuildSettings::ClientId()) + "/sessions/login";
    for (int elsewhere = 0; elsewhere < 20; ++elsewhere) {
        const auto transfer = Http::Send(HttpRequest::WithJson("POST", url, login), Owner::Run());
        m_driver.RunUntil([&transfer] { return transfer->IsDone(); }, "a sign-in elsewhere");
        ASSERT_EQ(Json::Parse(transfer->Response().body)["playerId"], user);
    }
    BookWin();
    EXPECT_FALSE(Sync());

    Run("restart\nto-map\nexpect SkerryServices.isLoggedIn true");
    EXPECT_EQ(User(), user);
    EXPECT_EQ(Level(), 3);
    ASSERT_TRUE(Sync());
    ExpectServerAgrees();
    EXPECT_EQ(ServerCount("Progress", "SagaLevel"), 3);
}

TEST_F(SyncTest, ADeletedPlayerStartsAnew) {
    const std::string user = User();
    BookWin();
    ASSERT_TRUE(Sync());
    Run("server delete-player\nrestart\nto-map");
    EXPECT_NE(User(), user);
    EXPECT_EQ(Level(), 1);
}

} // namespace
