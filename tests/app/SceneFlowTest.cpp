/*
 * Plays the changes of scene between the map and the levels, and checks what goes with them: the
 * cover of clouds, the services that stay or are replaced, the frame rate at rest, the tokens and
 * the analytics. The tests drive the game by script lines and look at it between them through its
 * services and containers. What they hold across a Run may therefore belong to a scene that has
 * since been left.
 */
#include "economy/inventory/Inventory.h"
#include "engine/base/Json.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Screen.h"
#include "level/flow/GameManager.h"
#include "level/flow/tokens/CollectableLevelSpawner.h"
#include "level/flow/tokens/IEventConfigurationManager.h"
#include "level/flow/tokens/TokenDistributor.h"
#include "level/session/ICloudTransitionPopup.h"
#include "support/GameTest.h"

namespace {

using SceneFlow = GameTest;

// Some feature of the run that wants tokens in every level.
class TokenAsker : public Object, public ITokenRequester {
    DESCRIBED(TokenAsker, Object)

public:
    std::string Id() const override { return "Asker"; }
    int GetHash() const override { return 0; }
    int GetAddend() const override { return 0; }
    // Left empty, since the test only asks whether a distributor is bound and not what it spawns.
    void SpawnToken(CollectableTokenTargetComponent& /*target*/) override {}
};

DESCRIBE(TokenAsker) {}

} // namespace

TEST_F(SceneFlow, TheCloudsCoverTheWayIntoALevelAndIgnoreTheBackKey) {
    Run("to-map\ntap PlayButton\ntap StartButton\nwait CloudTransitionPopup\nback\nframes 8");
    Picture("clouds-closing");
    // The back key was pressed while the clouds were still moving. On the open map it brings up
    // ExitGamePopup, so its absence shows that the key was ignored.
    Run("expect CloudTransitionPopup.moving true\nexpect-shown PlayButton\nexpect-gone ExitGamePopup");
    // This second press comes with the clouds fully in. Its effect is looked for only at the first
    // turn, where ExitLevelPopup must not have opened.
    Run("wait-until CloudTransitionPopup.cloudsIn true\nback\nwait Cart\nexpect-shown CloudTransitionPopup\nframes 15");
    Picture("clouds-opening");
    Run("wait-gone CloudTransitionPopup\nwait-turn\nexpect-gone ExitLevelPopup");
}

// The level's load time, which its analytics report, leaves out the time in the background.
TEST_F(SceneFlow, TheCloudsDoNotCountTheTimeInTheBackground) {
    Run("to-map\nwait-gone CloudTransitionPopup");
    // Opened and closed by hand and not by a level's loading, so that the script alone sets how
    // long the clouds stay.
    const Ref<ICloudTransitionPopup> clouds = Service<IEventConfigurationManager>()->ShowCloudTransition();
    clouds->Open();
    // The two single seconds count and the 30 between pause and resume do not; with them the time
    // would come to about 32.5.
    Run("wait-until CloudTransitionPopup.cloudsIn true\nseconds 1\npause\nresume 30\nseconds 1");
    clouds->Close();
    // Half a second of closing, and two seconds closed.
    EXPECT_NEAR(clouds->LastCloudClosedTime(), 2.5, 0.1);
    Run("wait-gone CloudTransitionPopup");
}

TEST_F(SceneFlow, EachLevelHasItsOwnManagerAndAllShareTheInventory) {
    // Run twice, so that both levels are entered in the same way, with the state checked on the
    // map and again at the first turn.
    const char* play =
        "to-map\nexpect GlobalStateManager.currentState Meta\ntap PlayButton\ntap StartButton\nwait-turn\n"
        "expect GlobalStateManager.currentState Core";
    Run(play);
    // Only the map may slow down while the player leaves it alone, for in a level blocks may still be falling.
    EXPECT_EQ(Screen::RestingFrameRate(), 0);
    const Ref<GameManager> first = Service<GameManager>();
    const Ref<Inventory> inventory = Service<Inventory>();

    Run("autoplay\nexpect-output won\nto-map");
    EXPECT_GT(Screen::RestingFrameRate(), 0);
    EXPECT_LT(Screen::RestingFrameRate(), Screen::TargetFrameRate());
    Run(play);
    // Nothing here has reset the reference: it reads as empty because the first level's manager is
    // gone.
    EXPECT_FALSE(first);
    EXPECT_TRUE(Service<GameManager>());
    EXPECT_EQ(Service<Inventory>(), inventory);
}

TEST_F(SceneFlow, ALevelDealsTokensOnlyWhenSomethingAsksForThem) {
    Run("map-at 2\nplay");
    Container& level = Container::Current();
    EXPECT_FALSE(level.HasBinding<BonfireLevelSpawner>());
    EXPECT_FALSE(level.HasBinding<ShopEventLevelSpawner>());
    EXPECT_FALSE(level.HasBinding<TokenDistributor>());

    // Bound globally, so that the asker is already there when the next level is set up.
    Container::Global().Bind<TokenAsker>();
    Run("go-home\nplay");
    // The container is fetched anew, since the reference above was taken in the level that has
    // been left.
    EXPECT_TRUE(Container::Current().HasBinding<TokenDistributor>());
}

TEST_F(SceneFlow, ALevelsAnalyticsReachTheServerWithTheBalances) {
    // The balance is set on the server and the game restarted before the level, so that the events
    // can carry it. The wait at the end gives them time to arrive.
    Run("to-map\nserver inventory Currency HardCoin 321\nrestart\nto-map\ntap PlayButton\ntap "
        "StartButton\nautoplay\nto-map\nseconds 90");

    // The level takes a life, and a win gives it back.
    for (const auto& [name, lives] : {std::pair{"level_started", "4"}, {"level_summary", "5"}}) {
        const std::string line = m_driver.ServerControl({"events", name});
        // Parsing starts at the first brace, which skips whatever the reply puts before the event
        // itself.
        const Json event = Json::Parse(line.substr(line.find('{')));
        EXPECT_EQ(event["bal_hc"].AsString(), "321");
        EXPECT_EQ(event["bal_life"].AsString(), lives);
        EXPECT_EQ(event["level_max"].AsString(), "1");
    }
}
