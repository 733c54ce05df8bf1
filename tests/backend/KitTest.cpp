#include "backend/consent/TrackingAuthorizationHandler.h"
#include "backend/kit/Ads.h"
#include "backend/kit/Billing.h"
#include "backend/kit/PlayerComm.h"
#include "backend/save/UserPrefs.h"
#include "backend/session/SkerryServices.h"
#include "backend/session/SkerrySessionManager.h"
#include "core/events/records/BackendEvents.h"
#include "core/util/logging/Debug.h"
#include "economy/inventory/Inventory.h"
#include "services/notifications/NotificationsConfig.h"
#include "support/GameTest.h"

using namespace Skerry;

namespace {

class KitTest : public GameTest {
protected:
    KitTest() { Run("to-map"); }
};

TEST(KitPaths, AnIdIsOneSegmentOrNoPathAtAll) {
    EXPECT_EQ(PathWithId("players/", "a/../b?c", "/feeds"), "players/a%2F..%2Fb%3Fc/feeds");
    for (const char* id : {"", ".", ".."}) {
        EXPECT_EQ(PathWithId("players/", id, "/feeds"), "");
    }
}

// Unlike the signatures, which drop it, the URL form keeps its padding.
TEST(KitPaths, TheUrlFormOfBase64KeepsItsPadding) {
    EXPECT_EQ(SkerryServices::Base64URLEncode("\xfb\xff"), "-_8=");
    EXPECT_EQ(SkerryServices::Base64URLEncode("ab"), "YWI=");
    EXPECT_EQ(SkerryServices::Base64URLEncode("a"), "YQ==");
    EXPECT_EQ(SkerryServices::Base64URLEncode(""), "");
}

// Every start of the services reads the kept configuration again. The text read last is taken as it stands; what
// changed in it reaches its reader, and so does a section as it was after its reader's data was set otherwise.
TEST_F(KitTest, TheConfigurationReadAgainReachesItsReadersWhereTheyDiffer) {
    m_driver.ServerControl({"down"});
    const Ref<SkerryServices> services = Service<SkerryServices>();
    const Ref<NotificationsConfig> notifications = Service<NotificationsConfig>();
    const std::string path = Files::Join(Service<UserPrefs>()->UserDataPath(), "appConfig.json");
    const Json kept = Json::Parse(Files::Read(path));
    const auto start = [&](const Json& document) {
        Files::Write(path, document.Dump());
        const TaskHandle<void> load = services->LoadAppConfigData().Start(Owner::Run());
        m_driver.RunUntil([load] { return !load.IsRunning(); }, "the configuration");
        return notifications->Data().MinutesBeforeEndNotification;
    };
    const int minutes = kept["NotificationsConfigData"]["MinutesBeforeEndNotification"].IntOr(0);
    Json changed = kept;
    changed["NotificationsConfigData"].Set("MinutesBeforeEndNotification", minutes + 5);

    EXPECT_EQ(start(kept), minutes);
    EXPECT_EQ(start(changed), minutes + 5);
    EXPECT_EQ(start(changed), minutes + 5);
    NotificationsConfigData other = notifications->Data();
    other.MinutesBeforeEndNotification = 1;
    notifications->SetData(other);
    EXPECT_EQ(start(changed), minutes + 5);
    EXPECT_EQ(start(kept), minutes);
}

TEST_F(KitTest, APeriodicSyncTellsOnlyOfNewMessages) {
    // Beside the game's own, which already syncs.
    const auto service =
        std::make_shared<PlayerComm>(*Service<SkerryServices>()->Session(), std::vector<std::string>());
    const Ref<PlayerComm> comm = service.get();
    const std::string answer = R"({"directMessages": [{"id": "gift", "elements": [
        {"type": "Link", "name": "more"}, {"type": "Hologram", "name": "future"},
        {"type": "Reward", "name": "coins", "product": "HardCoin", "quantity": 5, "claimed": 17}]}],
        "feeds": [{"id": "7", "name": "news", "messages": [{"id": "hello", "position": 3}]}]})";
    std::vector<std::string> heard;
    const auto onDirect = [&](const std::vector<std::string>& ids) { heard.push_back(ids.at(0)); };
    const auto onFeed = [&](const std::vector<PlayerComm::FeedMessageId>& ids) {
        heard.push_back(ids.at(0).first + "/" + ids.at(0).second);
    };
    m_driver.ServerControl({"answer-next", "/messages", "200", answer});
    comm->StartPeriodicSync(10, {comm, onDirect}, {comm, onFeed});
    EXPECT_THROW(comm->StartPeriodicSync(1, {comm, onDirect}, {comm, onFeed}), std::logic_error);
    Run("seconds 5");
    m_driver.ServerControl({"answer-next", "/messages", "200", answer});
    Run("seconds 10");
    EXPECT_EQ(heard, (std::vector<std::string>{"gift", "news/hello"}));

    const auto gift = comm->GetDirectMessages().at(0);
    EXPECT_TRUE(gift->GetRewardContentElements().at(0).IsClaimed());
    EXPECT_EQ(gift->GetCustomContentElements().at(0).Name, "future");
    EXPECT_THROW(comm->ReportSurveyOpenedEvent(gift, "more", {}, {}), std::invalid_argument);
    EXPECT_EQ(comm->GetFeedMessages("news")->at(0)->FeedPosition, 3);
    EXPECT_EQ(comm->GetFeedMessages("other"), nullptr);
}

// An event of no kind that a placement knows is a mistake of the caller's, not something to pass over.
TEST_F(KitTest, AnAdEventOfNoKnownKindIsRefused) {
    const auto ads = std::make_shared<Ads>(*Service<SkerryServices>()->Session());
    EXPECT_NO_THROW(ads->TrackEvent("level_end", Ads::EventType::Available));
    EXPECT_NO_THROW(ads->TrackEvent("level_end", Ads::EventType::Click));
    EXPECT_THROW(ads->TrackEvent("level_end", static_cast<Ads::EventType>(4)), std::invalid_argument);
}

// Each of the start's three callbacks is needed; a start while another billing operation runs is refused at once, and
// the running one goes on with its own.
TEST_F(KitTest, ABillingStartNeedsItsCallbacksAndWaitsForNoOther) {
    const auto billing = std::make_shared<Billing>(*Service<SkerryServices>()->Session(), Billing::Provider::Simulator);
    const Ref<Billing> owner = billing.get();
    std::vector<std::string> heard;
    const auto start = [&](const std::string& name) {
        billing->Initialize(
            {owner, [&heard, name] { heard.push_back(name + " ready"); }},
            {owner, [&heard, name](Billing::ErrorCode code,
                                   const std::string&) { heard.push_back(name + " " + ToString(code)); }},
            {owner, [](const Billing::PurchaseInfo&) {}});
    };
    EXPECT_THROW(billing->Initialize({}, {owner, [](Billing::ErrorCode, const std::string&) {}},
                                     {owner, [](const Billing::PurchaseInfo&) {}}),
                 std::invalid_argument);
    start("first");
    start("second");
    Run("seconds 2");
    EXPECT_EQ(heard, (std::vector<std::string>{"second ErrorOperationInProgress", "first ready"}));
}

TEST_F(KitTest, APurchaseThatSettlesAfterARestartIsDelivered) {
    const int before = Service<Inventory>()->GetCoins();
    Run("server next-purchase Pending\ntap CoinsArea\ntap coins_small/Buy\ntap DeviceDialog/Panel/Buttons/Button0\n"
        "seconds 2\nrestart\nto-map\nserver settle-purchases\nwait ShopIAPBoughtPopup\nto-map");
    EXPECT_GT(Service<Inventory>()->GetCoins(), before);
}

// The store has taken the money whatever the backend answered; only its verdict on the purchase settles it.
TEST_F(KitTest, APurchaseTheBackendFailedToTakeIsDeliveredAtTheNextStart) {
    const int before = Service<Inventory>()->GetCoins();
    Run("server answer-next /purchases 500\ntap CoinsArea\ntap coins_small/Buy\n"
        "tap DeviceDialog/Panel/Buttons/Button0\nseconds 2\nrestart\nto-map\nwait ShopIAPBoughtPopup\nto-map");
    EXPECT_GT(Service<Inventory>()->GetCoins(), before);
}

// A login step that fails is kept in the diagnostic line that the support code shows, and is written nowhere else.
class KitLoginTest : public GameTest {};

TEST_F(KitLoginTest, AFailedLoginStepIsKeptInTheDiagnosticLineOnly) {
    std::vector<std::string> errors;
    Debug::ErrorLogged().Add(Owner::Run(), [&errors](std::string_view text) { errors.emplace_back(text); });
    Run("network off\nto-map");
    // Register (1) ended in Error (3).
    EXPECT_EQ(Service<SkerryServices>()->GetSystemState().substr(2, 2), "13");
    EXPECT_EQ(std::ranges::count_if(errors, [](const std::string& line) { return line.starts_with("[Skerry]"); }), 0)
        << errors.front();
}

// The consents are asked for once a login; a request that failed is not made again when the game comes back to the
// front, but on request, as after the player has read the options page, and at the next login.
TEST_F(KitTest, ConsentsAreAskedForOnceALoginAndOnRequest) {
    Run("server down player/consents\nrestart\nto-map\nexpect SkerrySessionManager.hasConsents false");
    Run("server up\npause\nresume 1\nseconds 2\nexpect SkerrySessionManager.hasConsents false");
    Run("restart\nto-map\nexpect SkerrySessionManager.hasConsents true");

    std::optional<ConsentAnswer> heard;
    const Lifetime listening;
    EventManager::Connect<GdprConsentUpdated>(listening,
                                              [&](const GdprConsentUpdated& event) { heard = event.Answer; });
    Run("server answer-consent personalised-ads-and-ua No\npause\nresume 1\nseconds 2");
    EXPECT_FALSE(heard);
    EventManager::Send(RequestConsentsUpdate());
    Run("seconds 2");
    EXPECT_EQ(heard, ConsentAnswer::No);
}

TEST_F(KitTest, TheTrackingQuestionAnswersOnceAndItsStateIsKept) {
    const auto handler = [] { return Service<SkerryServices>()->TrackingAuthorizationHandler(); };
    std::vector<bool> answers;
    for (const char* button : {"TrackingPermissionPopup/Panel/AcceptButton", "TrackingPermissionPopup/Panel/Close"}) {
        handler()->ShowTrackingPermissionPopup({Owner::Run(), [&](bool allowed) { answers.push_back(allowed); }});
        Run("seconds 1");
        Picture("tracking");
        Run(std::string("tap ") + button + "\nwait-gone TrackingPermissionPopup");
    }
    EXPECT_EQ(answers, (std::vector{true, false}));

    EXPECT_EQ(handler()->LoadTrackingState().requestedTimes, 0);
    handler()->SaveTrackingState({.allowTracking = true, .requestedTimes = 2});
    Run("restart\nto-map");
    EXPECT_EQ(handler()->LoadTrackingState().requestedTimes, 2);
}

} // namespace
