/*
 * Plays the game through script text handed to Run and through direct calls on its services, then
 * checks which popups come, in what order, and what the player owns afterwards. Most tests begin
 * at a level, gather wins, bundles or posted messages, and only then return to the map, where the
 * mailbox's sequence works through what is due. IsLocked and
 * InternalMailboxConsumer.sequenceRunning tell whether that sequence still holds the map. Server
 * configuration is changed before Begin, or is followed by a restart. Where rewards are credited,
 * coins are compared again after Sync, so that a reward counted twice or lost on the server shows
 * up.
 */
#include "app/loader/GameLoader.h"
#include "config/parameters/MetaGameParameters.h"
#include "core/events/EventManager.h"
#include "core/services/IUserPrefs.h"
#include "economy/chests/StarChestManager.h"
#include "economy/chests/SunChestManager.h"
#include "economy/rewards/RewardManager.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "meta/map/menu/ChapterMenuPopup.h"
#include "services/mailbox/InternalMailbox.h"
#include "services/mailbox/MessageAction.h"
#include "services/mailbox/Messages.h"
#include "support/MapTest.h"
#include "ui/widgets/Meter.h"

// An action that starts well and fails later, for putting an error in the middle of a sequence. It
// asks for no button lock, so a map that stays locked after it is not locked at its wish.
class FailingAction : public MessageAction {
    DESCRIBED(FailingAction, MessageAction)

public:
    // Nothing sets this back to zero, so it carries over between tests of one process. Compare it
    // with a value read earlier in the same test, not with a fixed number.
    static inline int s_runs = 0;

private:
    bool ShouldLockButtons() const override { return false; }
    Observable<> Run() override { return RunTask(Fail()); }

    static Routine Fail() {
        // Counted before the wait, so a run that is cut off within its first second still counts
        // as started.
        ++s_runs;
        co_await Seconds(1);
        // AFailedActionHoldsNothingUp allows an error by this very text, so the two must change
        // together.
        throw std::runtime_error("out of order");
    }
};

DESCRIBE(FailingAction) {}

namespace {

// The priority is part of the type, so one failing action can stand at different places in the
// queue: one test gives it the account recovery's place, another the video ad chest's.
template <int Priority>
struct FailingMessage : NonPersistentMessage<FailingAction, Priority> {};

// The fold over the comma posts the messages from left to right, in the order of the template
// arguments.
template <class... Messages>
void PostEach(InternalMailbox& mailbox) {
    (mailbox.Post<Messages>(), ...);
}

using MapFlowTest = MapTest;

// The chapter menu counts its pages from the left in every language: the intro, the chapters, the end-game event's page
// and the coming soon.
TEST_F(MapFlowTest, TheChapterMenuCountsItsPagesFromTheLeftInEveryLanguage) {
    for (const char* language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        Run(std::string("language ") + language + "\nto-map\ntap ChaptersButton\nseconds 1");
        const Ref<ChapterMenuPopup> menu = Scenes::FindComponent<ChapterMenuPopup>();
        ASSERT_TRUE(menu);
        const int first = menu->ChapterIndexToDioramaIndex(0);
        EXPECT_EQ(first, 1);
        EXPECT_EQ(menu->DioramaIndexToChapterIndex(0), -1);
        for (int chapter = 0; chapter < 3; ++chapter) {
            EXPECT_EQ(menu->DioramaIndexToChapterIndex(first + chapter), chapter);
        }
        // With the first chapter on page 1, pages 1 to 3 are chapters 0 to 2. Page 4 comes after
        // them and belongs to no chapter, so it gives -1 just as the intro's page 0 does.
        EXPECT_EQ(menu->DioramaIndexToChapterIndex(first + 3), -1);
        EXPECT_EQ(ChapterMenuPopup::GetNextDioramaIndex(first), first + 1);
        Run("close-popups");
    }
}

TEST_F(MapFlowTest, NothingStartsBehindTheCloudsAndAnIdleMapUnlocksAtOnce) {
    Begin(1);
    ReturnToMap();
    EXPECT_TRUE(IsLocked());
    Run("wait-gone CloudTransitionPopup\nframes 2");
    // Nothing was won or given before this return, so two frames after the clouds have gone are
    // enough for the lock to be released.
    EXPECT_FALSE(IsLocked());

    Run("server bundle Donation Currency HardCoin 5");
    ASSERT_TRUE(Sync());
    ReturnToMap();
    // The bundle has been synced by now, so the gift is due. At 0.2 seconds the clouds still cover
    // the map and the popup must not be there yet; only then is it waited for.
    Run("seconds 0.2\nexpect-shown CloudTransitionPopup\nexpect-gone FreeGiftPopup\nwait FreeGiftPopup");
}

TEST_F(MapFlowTest, GiftBirdAndChestComeOneAtATimeWhileTheButtonsAreLocked) {
    Begin(1);
    // The wins and the gift are all gathered before the map is shown, so that gift, bird and chest
    // are due at the same moment and only the sequence keeps them apart.
    for (int win = 0; win < 3; ++win) {
        BookWin();
    }
    Run("server bundle Donation Currency HardCoin 5");
    ASSERT_TRUE(Sync());
    ReturnToMap();

    // The seconds between the wait and the checks give a popup that comes too early the time to
    // appear. Checked right after the wait, its absence would prove little.
    Run("wait FreeGiftPopup\nseconds 3\nexpect-gone UnlockBirdsPopup\nexpect-gone StarChestPopup");
    Picture("gift");
    EXPECT_TRUE(IsLocked());
    Run("tap ClaimButton\nwait UnlockBirdsPopup\nseconds 5\nexpect-gone StarChestPopup");
    Picture("bird");
    EXPECT_TRUE(IsLocked());
    Run("back\nwait StarChestPopup\nexpect-gone UnlockBirdsPopup");
    EXPECT_TRUE(IsLocked());
    OpenChest("first");
    Run("tap ClaimButton\nwait SnippetRevealPopup");
    EXPECT_TRUE(IsLocked());
    // The snippet's reveal still belongs to the sequence, so the lock is expected to open only
    // after the sequence has reported its end.
    Run("to-map\nwait-until InternalMailboxConsumer.sequenceRunning false");
    EXPECT_FALSE(IsLocked());
}

TEST_F(MapFlowTest, EveryServiceIsReadyAndEveryActionWithNothingToShowCompletes) {
    Begin(1);
    EXPECT_TRUE(GameLoader::LoaderInstance()->UnreadyServices().empty());

    // All of these wait in one queue with nothing to show. A single action that never completed
    // would keep sequenceRunning true past the ten seconds below.
    PostEach<AccountRecoverMessage, CheckCustomAvatarsMessage, FreeGiftCheckMessage, DownloadsCheckMessage,
             BirdUnlockMessage, CheckFreePowerUpsMessage, CheckFreeIAPMessage, StarChestUpdateMessage,
             CheckChapterStatusMessage, SunChestUpdateMessage, SunChestUpdateAfterRewardsMessage,
             CheckStarChestRewardMessage, TeamVsTeamEventEndMessage, TeamVsTeamEventStartMessage,
             TeamVsTeamTokenFlowMessage, TeamVsTeamRewardMessage, BonfireEndMessage, BonfireStartMessage,
             BonfireTokenFlowMessage, ShopEventEndMessage, ShopEventStartMessage, ShopEventTokenFlowMessage,
             EndGameEventEndMessage, EndGameEventStartMessage, EndGameTokenFlowMessage, CheckChapterAfterEndGameMessage,
             FeatureUnlockMessage, TutorialCheckMessage, ShowStarChestTooltipMessage, ShowSunflowerLastDayMessage,
             ShowSunflowerWelcomeTooltipMessage, ShowSunflowerResetTooltipMessage, PlayerCommMessage,
             RaceEventCheckUnlimitedLivesMessage, RaceEventPositionUpdateMessage, RaceEventStartMessage,
             RaceEventTierEndMessage, SLTMapTokenFlowMessage, SLTEventStartMessage, SLTShowPopupMessage,
             SLTCheckRewardsMessage, RaceEventEndMessage>(*Service<InternalMailbox>());
    ReturnToMap();
    Run("wait-gone CloudTransitionPopup\nseconds 10\nexpect InternalMailboxConsumer.sequenceRunning false");
    EXPECT_FALSE(IsLocked());
}

// The question holds the map until it is answered. No leaves the setting as it was; yes opts in, as an answer given.
TEST_F(MapFlowTest, TheNotificationsQuestionWaitsForAnAnswer) {
    Begin(1);
    const auto prefs = Service<IUserPrefs>();
    // No comes first, because both settings must still read false after it, and an earlier yes
    // would have set them. The question is posted anew for each answer.
    for (const bool yes : {false, true}) {
        Service<InternalMailbox>()->Post<RequestNotificationsPermissionMessage>();
        ReturnToMap();
        Run("wait NotificationsPermissionPopup\nseconds 3\nexpect InternalMailboxConsumer.sequenceRunning true");
        EXPECT_TRUE(IsLocked());
        Run(yes ? "tap Buttons/Yes" : "tap Buttons/No");
        Run("wait-gone NotificationsPermissionPopup\nseconds 1\nexpect InternalMailboxConsumer.sequenceRunning false");
        EXPECT_FALSE(IsLocked());
        EXPECT_EQ(prefs->GetBool("NotificationsEnabled"), yes);
        EXPECT_EQ(prefs->GetBool("NotificationPermissionGiven"), yes);
    }
}

TEST_F(MapFlowTest, AFailedActionHoldsNothingUp) {
    Begin(1);
    m_driver.AllowError("out of order");
    Run("server bundle Donation Currency HardCoin 5");
    ASSERT_TRUE(Sync());
    // The gift is due in the same run as this failure. Its popup must still come and the map must
    // still unlock, although an action throws a second after its start.
    Service<InternalMailbox>()->Post<FailingMessage<MessagePriorities::ACCOUNT_RECOVER_MESSAGE>>();
    ReturnToMap();
    Run("wait FreeGiftPopup\ntap ClaimButton\nseconds 2");
    EXPECT_FALSE(IsLocked());
}

TEST_F(MapFlowTest, ThePreLevelPopupHoldsTheNextActionBack) {
    Begin(1);
    BookWin();
    ReturnToMap();
    // Play is tapped while the star is in flight, so the popup opens in the middle of the
    // sequence. The sequence is still running eight seconds later, yet ends within three once the
    // popup is closed, so it is the popup that holds it.
    Run("wait-gone CloudTransitionPopup\nwait StarFlier\ntap PlayButton\nwait PreLevelPopup\nseconds 8");
    Picture("pre-level");
    Run("expect InternalMailboxConsumer.sequenceRunning true\nback\nseconds 3");
    Run("expect InternalMailboxConsumer.sequenceRunning false");
}

TEST_F(MapFlowTest, StartingALevelStopsTheRun) {
    Begin(1);
    // Read before anything is posted, since other tests may have raised the count already.
    const int runs = FailingAction::s_runs;
    BookWin();
    Service<InternalMailbox>()->Post<FailingMessage<MessagePriorities::VIDEO_AD_CHEST_MESSAGE>>();
    ReturnToMap();
    Run("wait-gone CloudTransitionPopup\nwait StarFlier\ntap PlayButton\nwait PreLevelPopup\nseconds 8");
    Run("tap StartButton\nwait-turn");
    // An unchanged count means that the queued action never began: the popup held it back, and
    // starting the level ended the sequence before its turn came.
    EXPECT_EQ(FailingAction::s_runs, runs);
}

TEST_F(MapFlowTest, AStarChestIsCreditedOnceItsPopupHasClosedAndWaitsOverARestart) {
    Run("server config GameParameterData.UnlockBirdsLevelNumber [0]");
    Begin(3);
    const int before = Coins();
    BookWin();
    // Read while the bundle is still unclaimed, as the amount that the popup must show and the
    // claim must add.
    const int due =
        Service<Inventory>()->GetItemCountInBundles(BundleSourceType::StarChest, ItemType::Currency, "HardCoin");
    // With nothing due, before and before + due would be the same number, and the checks below
    // could not tell a credited chest from a lost one.
    ASSERT_GT(due, 0);
    ReturnToMap();
    Run("wait StarFlier\nseconds 0.3");
    Picture("star-flight");
    Run("seconds 1.2");
    Picture("star-bounce");
    // The game is killed with the popup open and nothing claimed. The chest must be offered again
    // at the next start, so showing it may not use it up.
    Run("wait StarChestPopup\nkill\nwait StarChestPopup");
    OpenChest("star");
    Run("expect-text ItemsRoot " + std::to_string(due));
    EXPECT_EQ(Coins(), before);

    Run("tap ClaimButton\nwait-gone StarChestPopup\nframes 2");
    EXPECT_EQ(Coins(), before + due);
    Run("to-map\nexpect-text StarChestBar 0/3");
    Picture("after-star");
    ASSERT_TRUE(Sync());
    // The same sum as before the sync. If a chest of 10 went to a player with 50, both sides must
    // read 60, and not 70 because the server's answer added it again.
    EXPECT_EQ(Coins(), before + due);
    EXPECT_EQ(ServerCount("Currency", "HardCoin"), before + due);
}

TEST_F(MapFlowTest, AChaptersLastChestIsItsEgg) {
    // Level 15 closes the first chapter, so this one win brings the chapter's chest, told from a
    // plain star chest by its text and its sound.
    Begin(15);
    Picture("egg-map");
    Run("win\nto MeadowEggFigure\nexpect-text StarChestPopup Chapter\nexpect StarChestPopup.chestAudioType egg");
    OpenChest("egg");
    Run("tap ClaimButton\nto-map");
    Picture("chapter-2");
}

TEST_F(MapFlowTest, TheWelcomeChestOpensAfterTheFirstWinAndIsExplainedOnce) {
    Run("server config GameParameterData.introConfig.welcomeStarChestEnabled true");
    Begin(1);
    const int before = Coins();
    BookWin();
    ReturnToMap();
    Run("wait StarChestPopup");
    OpenChest("welcome");
    Run("tap ClaimButton\nwait SnippetRevealPopup\nseconds 1\ntap 960 540");
    Run("wait SpeechBubbleTooltip\nseconds 1");
    Picture("welcome-tooltip");
    EXPECT_GT(Coins(), before);
    // The welcome chest's star is a third of the bar, as its count says, and stays so after a restart.
    const auto starFill = [] {
        return Scenes::Find("StarChestBar/FillMeter")->GetComponent<Meter>()->GetCurrentFill();
    };
    Run("expect-text StarChestBar 1/3");
    EXPECT_NEAR(starFill(), 1 / 3.0f, 0.01f);
    Run("restart\nto-map\nseconds 1\nexpect-gone SpeechBubbleTooltip\nexpect-text StarChestBar 1/3");
    EXPECT_NEAR(starFill(), 1 / 3.0f, 0.01f);
}

TEST_F(MapFlowTest, TheSunBarHandsOutWhatItPassesAndWraps) {
    // The first two marks give coins and the last one the chest, so two wins that pass 180 bring
    // two coin popups and then the chest.
    SetSunThresholds(120, 150, 180);
    Begin(1);
    BookWin();
    ReturnToMap();
    Run("to-map\nwait-until InternalMailboxConsumer.sequenceRunning false");
    BookWin();
    ReturnToMap();
    for (int coin = 0; coin < 2; ++coin) {
        Run("wait CoinsRewardPopup\nwait-tappable ClaimButton");
        Picture("coins");
        // Waiting until the popup has gone makes the second round find the second popup, not the
        // first one on its way out.
        Run("tap ClaimButton\nwait-gone CoinsRewardPopup");
    }
    Run("wait SunChestPopup");
    OpenChest("sun");
    Run("tap ClaimButton\nto-map\nseconds 2");
    // The bar goes on with what is left over: a total of 200 suns, for instance, would leave 20
    // and read 20/180.
    Run("expect-text SunChestBar " + std::to_string(Service<Inventory>()->GetPlayerXp()) + "/180");
    Run("expect-gone FirstCoinCollectedIcon\ntap SunChest\nseconds 0.5");
    Picture("sun-wrapped");
    const int coins = Coins();
    ASSERT_TRUE(Sync());
    EXPECT_EQ(Coins(), coins);
}

TEST_F(MapFlowTest, ASunBarFilledExactlyStartsAgainFromNothing) {
    // Without coin marks no coin popup comes between, and the chest's mark alone decides when the
    // bar is full.
    Run("server config GameParameterData.coinXpThresholds []\nserver config GameParameterData.chestXpThreshold 200");
    Begin(1);
    for (int win = 0; win < 2; ++win) {
        BookWin();
        ReturnToMap();
        Run("seconds 8\nto-map\nseconds 3\nto-map");
    }
    // Zero shows that the wins filled the bar without a remainder. With suns left over, the texts
    // below would say nothing about an exact fill.
    ASSERT_EQ(Service<Inventory>()->GetPlayerXp(), 0);
    EXPECT_FALSE(Service<Inventory>()->HasBundle(BundleSourceType::SunChest));
    // The word fails turns the expectation round: the step passes because the bar does not read
    // 200/200.
    Run("expect-text SunChestBar 0/200\nfails expect-text SunChestBar 200/200");
}

// A Hard level's bonus of 4 is what brings the chest within reach, so it is the level to play that counts.
TEST_F(MapFlowTest, WhetherTheNextWinOpensTheSunChestTurnsOnTheLevelToPlay) {
    SetSunThresholds(50, 60, 250);
    // From 148 to 250 there are 102 suns to go. For both answers to hold, a win must bring 98 to
    // 101 without the bonus: 4 more reach the mark at level 15, and none do at level 16.
    for (const auto& [level, inReach] : {std::pair(15, true), std::pair(16, false)}) {
        Begin(level);
        Run("server inventory Progress PlayerXP 148\nrestart\nto-map");
        EXPECT_EQ(Service<SunChestManager>()->HasPotentialChestReward(), inReach) << "level " << level;
    }
}

TEST_F(MapFlowTest, AStateWithoutTheChestsDrawsKeepsTheOnesHere) {
    Begin(1);
    const RewardRandomBucket star = Service<StarChestManager>()->GetRewardProgress();
    const RewardRandomBucket sun = Service<SunChestManager>()->GetRewardProgress();
    // Both chests are blanked on the server only. The next sync then brings a state without them,
    // which must not replace the draws noted above.
    Run("server put-state starChests null\nserver put-state sunChests null");
    BookWin();
    ASSERT_TRUE(Sync());
    EXPECT_EQ(Service<StarChestManager>()->GetRewardProgress().InitialSeed(), star.InitialSeed());
    EXPECT_EQ(Service<SunChestManager>()->GetRewardProgress().InitialSeed(), sun.InitialSeed());
    EXPECT_EQ(Service<SunChestManager>()->GetRewardProgress().Used(), sun.Used());
}

TEST_F(MapFlowTest, AStoredMailboxThatMakesNoSenseStartsEmpty) {
    Begin(1);
    // Puts the text where the mailbox keeps its messages and starts the mailbox afresh, then
    // returns how many messages it took from it. The text must be stored before Init reads it.
    const auto reload = [](const char* stored) {
        const Ref<InternalMailbox> mailbox = Service<InternalMailbox>();
        Service<IUserPrefs>()->SetString(InternalMailbox::MAILBOX_KEY, stored);
        mailbox->Reset();
        mailbox->Init([](const TypeInfo&) {});
        return mailbox->GetMessages().size();
    };
    // The good list comes first as a control: it shows that reload does read what was stored, so
    // the zeros below mean refusal.
    EXPECT_EQ(reload(R"([{"__type": "CheckStarChestRewardMessage"}, {"__type": "BonfireEndMessage"}])"), 2u);
    EXPECT_TRUE(Service<InternalMailbox>()->HasMessageOfType<CheckStarChestRewardMessage>());
    // One bad entry costs the whole list: the fourth text holds a BonfireEndMessage that was
    // accepted above, and still nothing is kept. The last two are valid JSON of the wrong shape.
    for (const char* stored : {"{ torn", R"([{"__type": "GameLoader"}])", R"([{"__type": "StarChestUpdateMessage"}])",
                               R"([{"__type": "BonfireEndMessage"}, {"type": 1}])", "[7]", "{}"}) {
        EXPECT_EQ(reload(stored), 0u) << stored;
    }
    Service<IUserPrefs>()->SetString(InternalMailbox::MAILBOX_KEY, R"([{"__type": "GameLoader"}])");
    // Saved by hand, because the kill that follows is to leave this text for the next start, which
    // must reach the map in spite of it.
    Service<IUserPrefs>()->Save();
    Run("kill\nto-map");
}

TEST_F(MapFlowTest, TheXpPopupFliesItsSunsToTheBar) {
    Begin(1);
    Run("server bundle Gift Progress PlayerXP 40");
    ASSERT_TRUE(Sync());
    const auto reward = RewardManager::CreateRewardFromBundle(*Service<Inventory>()->GetBundle(BundleSourceType::Gift));
    Service<RewardManager>()->ApplyRewardAsObservable(ChestType::Sunflower, reward, Vector2(0)).Subscribe(Owner::Run());
    Run("wait XpRewardPopup\nwait-tappable ClaimButton");
    Picture("xp");
    Run("tap ClaimButton\nwait-gone XpRewardPopup\nexpect-shown RewardItemIcon\nseconds 3\nexpect-gone RewardItemIcon");
    EXPECT_EQ(Service<Inventory>()->GetPlayerXp(), 40);
}

class AdChestTest : public MapFlowTest {
protected:
    AdChestTest() {
        // A probability of 0 rules out an offer by chance. With the guarantee after 1 win, the
        // first completed level brings no offer and the second one does.
        Run(R"(server config GameParameterData.videoAdChestConfig.winVideoAdChestParams )"
            R"({"enabled":true,"probability":0,"minCooldown":30,"maxCooldown":30,"guaranteedAfterWins":1})");
        Begin(16);
    }
    // Not a mere question: each call reports a completed level and so moves the count of wins on.
    // How often it is called, and in what order, matters to the tests.
    static bool IsOffered() {
        EventManager::Send(SimpleEvent::LevelCompleted);
        return Service<InternalMailbox>()->HasMessageOfType<VideoAdChestMessage>();
    }
    // Uses up the two wins that an offer takes, then answers the ad's dialog: Button0 lets the ad
    // finish and Button1 cancels it. A failed ASSERT leaves only this helper, and the calling test
    // goes on.
    void WatchOffer(const std::string& answer) {
        ASSERT_FALSE(IsOffered());
        ASSERT_TRUE(IsOffered());
        ReturnToMap();
        Run("wait VideoAdChestPopup\nseconds 3");
        Picture("ad-offer");
        Run("tap WatchButton\ntap DeviceDialog/Panel/Buttons/" + answer);
    }
};

TEST_F(AdChestTest, AFinishedAdGrantsTheItemsAndTheCooldownSurvivesARestart) {
    const int before = Coins();
    WatchOffer("Button0");
    Run("wait-tappable ClaimButton");
    Picture("ad-claim");
    // The claim button stays with the popup while the items fly to their counters.
    Run("tap ClaimButton\nexpect-shown RewardItemIcon\nexpect-shown VideoAdChestPopup/Panel/ClaimButton\n"
        "wait-gone VideoAdChestPopup");
    EXPECT_GT(Coins(), before);
    ASSERT_TRUE(Sync());
    EXPECT_GT(ServerCount("Currency", "HardCoin"), before);

    Run("restart\nto-map");
    // Both calls run when the first gives false, so two more wins pass without an offer, though
    // two were enough before the cooldown.
    EXPECT_FALSE(IsOffered() || IsOffered());
    // The cooldown of 30 counts minutes: 1860 seconds are 31 of them, one more than it lasts.
    Run("skip 1860");
    EXPECT_TRUE(IsOffered() || IsOffered());
}

TEST_F(AdChestTest, AnItemWithNowhereToFlyIsClaimedAllTheSame) {
    Run(R"(server config RewardConfigData.LevelWinVideoAdChestRewards [{"items":[{"type":"Currency","id":"Acorn","amount":2}]}])");
    // The restart makes the game take up the changed reward before the offer is made.
    Run("restart\nto-map");
    WatchOffer("Button0");
    Run("tap ClaimButton\nwait-gone VideoAdChestPopup\nto-map");
    ASSERT_TRUE(Sync());
    EXPECT_EQ(ServerCount("Currency", "Acorn"), 2);
}

TEST_F(AdChestTest, ACancelledAdGrantsNothing) {
    const int before = Coins();
    WatchOffer("Button1");
    Run("wait-gone VideoAdChestPopup\nto-map");
    ASSERT_TRUE(Sync());
    EXPECT_EQ(Coins(), before);
}

} // namespace

TEST_F(MapFlowTest, TheStarBarStandsEmptyOnceNoChestIsLeftToFill) {
    Begin(3);
    Run("wait-until InternalMailboxConsumer.sequenceRunning false");
    const auto starFill = [] {
        return Scenes::Find("StarChestBar/FillMeter")->GetComponent<Meter>()->GetCurrentFill();
    };
    // Makes sure that the bar starts out partly filled, or an empty bar at the end would prove
    // nothing.
    ASSERT_GT(starFill(), 0.5F) << "Two stars of three";

    // This is a copy, so the change below reaches the game only through SetData.
    auto parameters = Service<MetaGameParameters>()->Data();
    parameters.chapterConfigs.front().starChestRewardInterval = 0;
    Service<MetaGameParameters>()->SetData(parameters);
    ASSERT_EQ(Service<StarChestManager>()->GetStarChestInterval(3), 0);
    ReturnToMap();
    Run("wait-until InternalMailboxConsumer.sequenceRunning false");
    // Compared exactly: neither the old two thirds may remain, nor anything that comes of dividing
    // the stars by an interval of 0.
    EXPECT_EQ(starFill(), 0.F);
}
