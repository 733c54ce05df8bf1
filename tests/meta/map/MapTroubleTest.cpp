/*
 * Drives the map screen through awkward cases: destroyed or repeated rewards, missing content, odd
 * configuration and popups left early. Scripts given to Run act as the player would, one command
 * per line, while services are read or changed directly for states that taps alone do not bring
 * about. Configuration sent with "server config" goes out before Begin starts the session at a
 * level; later changes go through SetData on the live config. BookWin followed by ReturnToMap sets
 * off the reward and reveal popups that the later tests dismiss.
 */
#include "backend/operations/ClientOperationManager.h"
#include "backend/profile/UserData.h"
#include "config/items/ItemIds.h"
#include "config/items/ItemType.h"
#include "config/parameters/ChapterConfig.h"
#include "config/parameters/ChaptersConfig.h"
#include "core/util/scene/TransformExtensions.h"
#include "economy/floaters/RewardObjectFloater.h"
#include "economy/floaters/RewardObjectTargets.h"
#include "economy/inventory/Inventory.h"
#include "economy/lives/LifeManager.h"
#include "economy/rewards/Reward.h"
#include "economy/rewards/RewardManager.h"
#include "engine/base/Math.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/controls/Button.h"
#include "level/hud/start/PreLevelExtraBirdManager.h"
#include "meta/map/chapters/ChapterManager.h"
#include "meta/map/menu/ChapterBrowserPopup.h"
#include "meta/map/screen/EventButtonSpawner.h"
#include "support/MapTest.h"
#include "ui/popups/FloatingRewardManager.h"
#include "ui/popups/PopupHost.h"

namespace {

// What must not get stuck or go missing when the player, the configuration or the content gets in the way.
class MapTroubleTest : public MapTest {
protected:
    // Holds the rewards in flight, so a child count of 0 shows that no coin or key was left
    // hanging on screen.
    static Transform* FlierLayer() { return PopupHost::FloatingRewardContainer()->GetTransform(); }

    void OpenPreLevelPopup() { Run("tap PlayButton\nwait PreLevelPopup\nseconds 1"); }
    void ClosePreLevelPopup() {
        Run("tap PreLevelPopup/Panel/Close\nwait-gone PreLevelPopup");
        // A failed assertion here leaves only this helper, not the test that called it. The sync
        // comes last so that coins and birds are compared after the purchase has been settled.
        ASSERT_TRUE(Sync());
    }
};

TEST_F(MapTroubleTest, CoinsDestroyedOnTheirWayStillReachTheCounter) {
    Begin(1);
    // Already counted, as a claimed reward is, while the counter still shows the coins before it.
    Run("server inventory Currency HardCoin 100");
    Service<Inventory>()->AddItem(ItemType::Currency, ItemIds::CurrencyHardCoin, 50);
    const PaddockMeta::Reward reward("", {ItemType::Currency, 50, ItemIds::CurrencyHardCoin});
    Service<RewardManager>()->ApplyReward(ChestType::SimpleRewardPopup, reward, Vector2(0));
    // The 0.15 seconds stop the script in mid-flight; a longer wait could let the coins land
    // before they are destroyed.
    Run("seconds 2\ntap ClaimButton\nseconds 0.15");
    const auto target = Service<RewardObjectTargets>()->FindTarget(ItemType::Currency, ItemIds::CurrencyHardCoin);
    // The target counts five fliers while the layer holds fewer, so its count covers more than the
    // objects that exist at this moment. After the layer is emptied, the count must still return
    // to 0 and the text reach the full amount.
    ASSERT_EQ(target->FliersActive, 5);
    ASSERT_LT(FlierLayer()->ChildCount(), 5);

    TransformExtensions::DestroyChildren(FlierLayer());
    Run("seconds 2\nexpect-text CoinsArea 100");
    EXPECT_EQ(target->FliersActive, 0);
}

TEST_F(MapTroubleTest, CoinsStillFlyToTheMapsCounterAfterAPopupWithItsOwn) {
    Begin(1);
    // Looks the target up afresh on each call, since the popup has a counter of its own and an
    // earlier result could be out of date once it closes.
    const auto target = [] { return Service<RewardObjectTargets>()->FindTarget(ItemType::Currency, "HardCoin"); };
    const std::optional<Vector2> place = target()->Position;
    OpenPreLevelPopup();
    ClosePreLevelPopup();
    Run("seconds 1");
    ASSERT_TRUE(target());
    EXPECT_EQ(target()->Position, place);

    // Stands in for a real flight: one flier is marked as under way and lands with 7 coins. The
    // inventory is untouched, so with 50 coins held the counter would read 57.
    target()->FliersActive = 1;
    target()->OnReachTarget(7);
    Run("expect-text CoinsArea " + std::to_string(Coins() + 7));
}

TEST_F(MapTroubleTest, AGrantOfUnlimitedLivesOutlastsAnItemThatRanOut) {
    Begin(1);
    const std::int64_t now = Service<ClientOperationManager>()->ServerUTCTimeSeconds();
    // The item's count is used as an end time in seconds, here two and a half hours ago. The
    // stored key below is in milliseconds, hence the factor of 1000, and ends 600 seconds from
    // now. The later end must win, with one second of tolerance for the running clock.
    Service<Inventory>()->SetItemCount(ItemType::Timed, TimedItemID::UnlimitedLives, static_cast<int>(now - 9000));
    Service<UserData>()->Set("UnlimitedLivesEnd", (now + 600) * 1000);
    EXPECT_NEAR(Service<LifeManager>()->GetUnlimitedLivesTimeLeft().TotalSeconds(), 600, 1);

    // One second past the end of the grant. The key is checked after the query and must be gone by
    // then, not merely ignored.
    Time::Skip(601);
    EXPECT_FALSE(Service<LifeManager>()->IsUnlimitedLivesEnabled());
    EXPECT_FALSE(Service<UserData>()->HasKey("UnlimitedLivesEnd"));
}

TEST_F(MapTroubleTest, WithoutARefillPeriodTheLivesAreFull) {
    Run("server config GameParameterData.secondsToLifeRefill 0");
    Begin(1);
    // With a period of zero the spent life must count as refilled at once, giving 5 and not 4.
    Service<LifeManager>()->ConsumeLife();
    EXPECT_EQ(Service<LifeManager>()->GetLives(), 5);
}

TEST_F(MapTroubleTest, TheExtraBirdCostsCoinsOnceAFreeOneWasTakenAlong) {
    Begin(13);
    EXPECT_TRUE(Service<PreLevelExtraBirdManager>()->IsFree());
    // Starting the level is what uses up the free bird; before that the offer still reports itself
    // as free.
    Run("play");
    EXPECT_FALSE(Service<PreLevelExtraBirdManager>()->IsFree());
}

TEST_F(MapTroubleTest, PuttingABirdBackRefundsThatOneOnly) {
    Begin(13);
    Service<PreLevelExtraBirdManager>()->SetHasTutorialBeenShown(true);
    const int coins = Coins();
    // Buys, puts back and buys again. Starting from 100 coins, the balance after each round would
    // be 95, 100 and 95, so a refund that also covered an earlier purchase would show up.
    for (const char* button : {"Purchasable", "Equipped", "Purchasable"}) {
        OpenPreLevelPopup();
        Run(std::string("tap ") + button + "\nseconds 2");
        ClosePreLevelPopup();
        // The conversion to std::string makes this compare characters; two plain pointers would be
        // compared by address.
        const int held = button == std::string("Purchasable") ? 1 : 0;
        EXPECT_EQ(Service<Inventory>()->HasPreLevelExtraBird(), held == 1) << button;
        EXPECT_EQ(Coins(), coins - 5 * held) << button;
    }
}

TEST_F(MapTroubleTest, AnEarlierPutBackIsNotRefundedAgainWhenTheOfferIsSettledTwice) {
    Begin(13);
    const Ref<PreLevelExtraBirdManager> offer = Service<PreLevelExtraBirdManager>();
    offer->SetHasTutorialBeenShown(true);
    const int coins = Coins();
    // A bird put back in an earlier popup, and one bought in this one, which the popup and its panel both settle.
    offer->IsCancelled = true;
    // Both flags are set at once, so the stale cancellation competes with the new purchase.
    // Settling twice must cost 5 coins exactly once: a balance down by 10 means a double charge,
    // and an unchanged one means the old refund was paid again.
    offer->IsEquipped = true;
    offer->HandlePurchase();
    offer->HandlePurchase();
    ASSERT_TRUE(Sync());
    EXPECT_TRUE(Service<Inventory>()->HasPreLevelExtraBird());
    EXPECT_EQ(Coins(), coins - 5);
}

TEST_F(MapTroubleTest, WithoutItsProductTheExtraBirdIsNotOffered) {
    Run("server config GameParameterData.ingameProducts []");
    Begin(8);
    OpenPreLevelPopup();
    Run("expect-gone ExtraBirdPanel");
    ClosePreLevelPopup();
    EXPECT_FALSE(Service<Inventory>()->HasPreLevelExtraBird());
}

TEST_F(MapTroubleTest, AnUnreadableLevelShowsNoGoalsAndLeavesTheMapUsable) {
    Begin(1);
    const std::string level = Files::Join(m_saves.Path(), "unreadable.json");
    // An empty file is not valid JSON, so the level exists on disk but cannot be parsed.
    Files::Write(level, "");
    Run("use-level " + level);
    OpenPreLevelPopup();
    Run("expect-gone PreLevelGoalIcon");
    ClosePreLevelPopup();
    EXPECT_FALSE(IsLocked());
}

TEST_F(MapTroubleTest, BirdsThatAreNotListedAreLeftOutOfThePopup) {
    // Only two entries remain in the list, so birds beyond it have no unlock level. Winning level
    // 1 must still open the popup without them.
    Run("server config GameParameterData.UnlockBirdsLevelNumber [0,1]");
    Begin(1);
    BookWin();
    ReturnToMap();
    Run("wait UnlockBirdsPopup\nseconds 1\nexpect-shown Pedestal 1");
}

TEST_F(MapTroubleTest, AnEventButtonLocksWithTheMapAndOneThatCannotBeLoadedHoldsNothingUp) {
    Begin(1);
    const Ref<EventButtonSpawner> spawner = Service<EventButtonSpawner>();
    // Subscribes and then runs the game until the spawner completes. isDone is captured by
    // reference, so the lambda has to wait for the callback before it returns. A key that cannot
    // be loaded must complete too, or the wait would not be met.
    const auto spawn = [&](const char* key) {
        bool isDone = false;
        spawner->SpawnButton(AssetReference(key)).DoOnCompleted([&isDone] { isDone = true; }).Subscribe(spawner);
        m_driver.RunUntil([&isDone] { return isDone; }, "the spawner");
        return spawner->TryGetButton<Button>();
    };
    EXPECT_FALSE(spawn("lost"));
    const Ref<Button> button = spawn("RoundButton");
    ASSERT_TRUE(button);
    Service<LandingScreen>()->SetPlayScreenButtonsInteractable(false);
    EXPECT_FALSE(button->IsInteractable());
}

TEST_F(MapTroubleTest, AMapWithoutChaptersCanStillBePlayed) {
    Run("server config ChaptersConfigData.chapters []");
    Begin(1);
    Run("expect-gone MeadowEpisode\ntap ChaptersButton\nseconds 1\nback\nwait-gone ChapterMenuPopup\nplay");
}

TEST_F(MapTroubleTest, ALevelBelowEveryChapterTakesTheFirstOnesBiome) {
    Begin(1);
    // Works on a copy: edits reach the game only through SetData. With the first chapter erased,
    // level 1 lies before the start of the ones that remain.
    ChaptersConfigData chapters = Service<ChaptersConfig>()->Data();
    chapters.chapters.erase(chapters.chapters.begin());
    Service<ChaptersConfig>()->SetData(chapters);
    EXPECT_EQ(Service<ChapterManager>()->GetBiomeIdByLevel(1), chapters.chapters.front().BiomeIds().front());
    // With no chapters at all there is no first one to borrow from, so a fixed biome id is
    // expected.
    Service<ChaptersConfig>()->SetData({});
    EXPECT_EQ(Service<ChapterManager>()->GetBiomeIdByLevel(1), "AncientRuins01");
}

TEST_F(MapTroubleTest, BackingOutOfAChaptersUnlockLeavesNoKeyBehind) {
    Begin(15);
    BookWin();
    ReturnToMap();
    Run("wait StarChestPopup\nseconds 1\nback\nwait ChapterRevealPopup\nseconds 1\ntap TapToContinue");
    // Goes back while the unlock is still playing in the chapter menu. The three seconds after it
    // closes give any key in flight time to be cleared before the layer is counted.
    Run("wait ChapterMenuPopup\nseconds 1.5\nback\nwait-gone ChapterMenuPopup\nseconds 3\nback");
    EXPECT_EQ(FlierLayer()->ChildCount(), 0);
    Run("to-map\nexpect-shown CoveEpisode/Bubble1");
}

TEST_F(MapTroubleTest, PastTheCapAChapterWithoutMapsOpensNothingAndPutsTheKeyAway) {
    Run("server live-events off");
    Begin(45);
    // A chapter announced before its maps are made.
    ChaptersConfigData chapters = Service<ChaptersConfig>()->Data();
    ChapterConfig coming;
    coming.localizationKey = "CHAPTER/chapterTitle_3";
    // Winning level 45 moves the player to 46, just inside this chapter, which has no episodes
    // filled in. The map is then expected to stay on PeaksEpisode and not fall back to the first
    // chapter's episode.
    coming.chapterStartLevel = 46;
    chapters.chapters.push_back(coming);
    Service<ChaptersConfig>()->SetData(chapters);
    BookWin();
    ReturnToMap();
    Run("wait StarChestPopup\nseconds 1\nback\nwait-gone StarChestPopup\nseconds 4");
    Run("expect-gone ChapterRevealPopup\nexpect-gone ChapterIntroPopup\nexpect-shown PeaksEpisode\nexpect-gone "
        "MeadowEpisode");
    EXPECT_EQ(FlierLayer()->ChildCount(), 0);
    Picture("past-the-chapters");
}

TEST_F(MapTroubleTest, ARevealThatIsDismissedBeforeItHasAppearedStillPlays) {
    Run("server config GameParameterData.UnlockBirdsLevelNumber [0]");
    Begin(3);
    BookWin();
    ReturnToMap();
    // Close is called as soon as the popup exists, with no pause in between, so it arrives before
    // the popup has finished appearing. The snippet must still show up and the map become
    // tappable.
    Run("wait StarChestPopup\nseconds 1\nback\nwait SnippetRevealPopup\ncall Kestrom::UI::SnippetRevealPopup.Close");
    Run("wait MeadowEpisode/Well\nwait-tappable PlayButton");
}

TEST_F(MapTroubleTest, SnippetsEarnedElsewhereAreThereWhenTheLatestIsRevealed) {
    // The session starts directly at level 11, so no reveal has been played here for the snippets
    // earned before it.
    Begin(11);
    Run("expect-shown MeadowEpisode/Well\nexpect-gone Bubble1\nexpect-shown MeadowEpisode/AppleTree\nexpect-shown "
        "Bubble4");
}

TEST_F(MapTroubleTest, TheBrowserClosesWhenAPictureCannotBeLoaded) {
    Begin(1);
    // Kept so that the second case starts from good chapters and can fail only because of the
    // template reference.
    const ChaptersConfigData original = Service<ChaptersConfig>()->Data();
    ChaptersConfigData chapters = original;
    // No template goes by this name, so the lookup itself finds nothing; the second case finds its
    // template but cannot load what it refers to.
    chapters.chapters.front().episodes.front().episodeSceneTemplateName = "lost";
    Service<ChaptersConfig>()->SetData(chapters);
    PopupHost::Show<ChapterBrowserPopup>();
    Run("wait-gone ChapterBrowserPopup");

    // A picture that is named but fails to load closes it as well, instead of leaving it without its buttons.
    Service<ChaptersConfig>()->SetData(original);
    Run(R"(set ChaptersViewConfig.episodeTemplates [{"id":"meadow","reference":{"m_key":"NoSuchEpisode"}}])");
    PopupHost::Show<ChapterBrowserPopup>();
    Run("wait-gone ChapterBrowserPopup\nwait-tappable PlayButton");
}

} // namespace

// The fixture lives in the unnamed namespace closed above, but its name stays usable in the rest
// of this source file.
TEST_F(MapTroubleTest, AMoonWhoseSnippetTheMapLacksFliesToTheMiddleOfTheWorld) {
    Run("server config GameParameterData.UnlockBirdsLevelNumber [0]");
    Begin(3);
    ChaptersConfigData chapters = Service<ChaptersConfig>()->Data();
    for (EpisodeConfig& episode : chapters.chapters.front().episodes) {
        for (SnippetConfig& snippet : episode.snippets) {
            // Renames the view of each snippet in the first chapter, so whichever one is earned
            // has no place on the map to fly to.
            snippet.viewId = "unpainted";
        }
    }
    Service<ChaptersConfig>()->SetData(chapters);
    BookWin();
    ReturnToMap();
    Run("wait StarChestPopup\nseconds 1\nback\nwait SnippetRevealPopup\ncall Kestrom::UI::SnippetRevealPopup.Close");
    Run("wait-gone SnippetRevealPopup");
    Ref<RewardObjectFloater> moon;
    ASSERT_TRUE(m_driver.TryRunUntil(
        [&] {
            moon = PopupHost::BackgroundFloaterContainer()->GetComponentInChildren<RewardObjectFloater>();
            return moon != nullptr;
        },
        15));
    // The position is recorded on each pass because the floater can no longer be asked once it is
    // gone; the last value kept is where it ended.
    Vector2 last = moon->GetTransform()->Position2D();
    ASSERT_TRUE(m_driver.TryRunUntil(
        [&] {
            if (moon) last = moon->GetTransform()->Position2D();
            return !moon;
        },
        15));
    // Measures the distance from the origin: ending at (3, 3) passes with about 4.2, while (3, 4)
    // gives exactly 5 and fails.
    EXPECT_LT(Math::Length(last), 5);
}
