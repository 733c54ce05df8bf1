#include "meta/events/slt/SLTEventManager.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "backend/responses/PlayerStateResponse.h"
#include "config/parameters/ChapterConfig.h"
#include "config/parameters/ChaptersConfig.h"
#include "config/parameters/MetaGameParameters.h"
#include "core/events/EventManager.h"
#include "core/events/records/NotificationEvents.h"
#include "core/services/IUserPrefs.h"
#include "core/util/logging/Debug.h"
#include "economy/inventory/Inventory.h"
#include "engine/base/Strings.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "level/model/content/ILevelContentManager.h"
#include "level/session/CoreManagerCasual.h"
#include "level/session/SLTProgress.h"
#include "meta/events/slt/ChestProgressView.h"
#include "meta/events/slt/SLTEventPopup.h"
#include "meta/events/slt/SLTLifeManager.h"
#include "support/GameTest.h"
#include "ui/popups/PopupHost.h"

namespace {

class SLTTest : public GameTest {
protected:
    void SetUp() override { Run("map-at 22"); }

    static Ref<SLTEventManager> Slt() { return Service<SLTEventManager>(); }

    static std::vector<int> NumbersOf(const std::vector<LevelPoolItem>& levels) {
        std::vector<int> numbers;
        std::ranges::transform(levels, std::back_inserter(numbers), &LevelPoolItem::LevelNumber);
        return numbers;
    }

    // A state with one SLT event that runs from a second ago, and the server's counts.
    static PlayerStateResponse StateOf(const std::string& eventId, SltResponse slt, bool running = true) {
        auto event = std::make_shared<SinglePlayerEventResponse>();
        event->EventId = eventId;
        event->Type = EventType::SLT;
        event->EventType = "SLT";
        event->Start = ServerNow() - 1000;
        event->End = running ? ServerNow() + 60000 : ServerNow() - 1;
        PlayerStateResponse state;
        state.SinglePlayerEvents = {event};
        state.SLT = slt;
        return state;
    }
};

TEST_F(SLTTest, ASetIsDrawnByDifficultyFromTheLevelsWonTheSameEachTimeAndAvoidsTheSetsBeforeIt) {
    const Ref<ILevelContentManager> content = Service<ILevelContentManager>();
    ASSERT_TRUE(Slt()->GetCurrentEvent());
    const std::vector<LevelPoolItem> set = Slt()->LevelList();
    ASSERT_EQ(set.size(), 3U);

    std::vector<int> difficulties;
    for (const LevelPoolItem& level : set) {
        EXPECT_LE(level.LevelNumber, 21);
        EXPECT_EQ(level.LevelName, content->GetNameByIndex(level.LevelNumber - 1));
        EXPECT_FALSE(Strings::Contains(Strings::ToLower(level.LevelName), "tutorial"));
        difficulties.push_back(static_cast<int>(content->GetLevelDifficulty(level.LevelNumber)));
    }
    EXPECT_EQ(std::ranges::count(Slt()->Config()->levelConfigs, difficulties), 1);

    // Without the stored sets the same seed draws the same set.
    Service<IUserPrefs>()->DeleteKey(SLTEventManager::LEVELS_KEY);
    Slt()->LoadLevelSetData("none");
    std::vector<LevelPoolItem> again;
    ASSERT_TRUE(Slt()->TryCreateLevelList(1, again));
    EXPECT_EQ(NumbersOf(again), NumbersOf(set));

    // Sets that cannot be read are reported, and forgotten: the draw is the same as without them.
    Lifetime listening;
    std::vector<std::string> errors;
    Debug::ErrorLogged().Add(listening, [&errors](std::string_view text) { errors.emplace_back(text); });
    Service<IUserPrefs>()->SetString(SLTEventManager::LEVELS_KEY, "{\"LevelSets\": [{\"EventId\": ");
    Slt()->LoadLevelSetData("none");
    EXPECT_EQ(std::ranges::count_if(errors, [](const std::string& error) { return error.starts_with("[SLT]"); }), 1);
    EXPECT_TRUE(Slt()->EnumeratePlayedLevelNumbers().empty());
    ASSERT_TRUE(Slt()->TryCreateLevelList(1, again));
    EXPECT_EQ(NumbersOf(again), NumbersOf(set));

    // A stored set is avoided; the eleventh pushes out the first.
    Slt()->SaveLevelSetData(set, "first");
    std::vector<LevelPoolItem> next;
    ASSERT_TRUE(Slt()->TryCreateLevelList(1, next));
    for (const int number : NumbersOf(next)) {
        EXPECT_EQ(std::ranges::count(NumbersOf(set), number), 0) << number;
    }
    for (int count = 0; count < SLTEventManager::MAX_SAVED_LEVEL_SETS; ++count) {
        Slt()->SaveLevelSetData(next, "later");
    }
    const std::vector<int> played = Slt()->EnumeratePlayedLevelNumbers();
    EXPECT_EQ(played.size(), 30U);
    EXPECT_EQ(std::vector(played.begin(), played.begin() + 3), NumbersOf(next));

    // An offset that leaves no level, or too few of a difficulty, draws nothing.
    std::vector<LevelPoolItem> none;
    EXPECT_FALSE(Slt()->TryCreateLevelList(22, none));
    EXPECT_FALSE(Slt()->TryCreateLevelList(16, none));
}

// The draw's seed is the low half of the event's start; one of 0 draws as a seed of 1 does.
TEST_F(SLTTest, AStartWhoseLowHalfIsNoneDrawsAsTheSeedOfOne) {
    const auto drawnFor = [](std::int64_t start) {
        PlayerStateResponse state = StateOf("e", {});
        state.SinglePlayerEvents[0]->Start = start;
        Slt()->SetData(state);
        Service<IUserPrefs>()->DeleteKey(SLTEventManager::LEVELS_KEY);
        Slt()->LoadLevelSetData("none");
        std::vector<LevelPoolItem> set;
        EXPECT_TRUE(Slt()->TryCreateLevelList(1, set)) << start;
        return NumbersOf(set);
    };
    const std::int64_t start = ServerNow() & ~0xFFFFFFFFLL;
    EXPECT_EQ(drawnFor(start), drawnFor(start + 1));
}

// A second event in one run draws a set of its own and stores it, so that a restart finds the same.
TEST_F(SLTTest, ANewEventInTheSameRunDrawsAndStoresASetOfItsOwn) {
    const std::vector<int> first = NumbersOf(Slt()->LevelList());
    ASSERT_FALSE(first.empty());
    Slt()->SetData(StateOf("later", {}));
    Run("frames 2");
    const std::vector<int> later = NumbersOf(Slt()->LevelList());
    ASSERT_EQ(later.size(), first.size());
    EXPECT_NE(later, first);
    const std::vector<int> stored = Slt()->EnumeratePlayedLevelNumbers();
    for (const int number : later) {
        EXPECT_EQ(std::ranges::count(stored, number), 1) << number;
    }
}

TEST_F(SLTTest, TheBiomeComesFromAChapterBehindThePlayerAndStaysWithItsEvent) {
    const std::string id = Slt()->GetCurrentEvent()->EventId;
    const std::string biome = Slt()->GetBiomeOverride(id);
    const Ref<ChaptersConfig> chapters = Service<ChaptersConfig>();
    const std::vector<std::string> firstChapter = chapters->GetChapterConfig(0)->BiomeIds();
    EXPECT_EQ(std::ranges::count(firstChapter, biome), 1) << biome;
    EXPECT_EQ(Slt()->GetBiomeOverride(id), biome);

    Service<IUserPrefs>()->SetString(SLTEventManager::BIOME_KEY, "not a record");
    EXPECT_EQ(Slt()->GetBiomeOverride(id), biome);
    Service<IUserPrefs>()->SetString(SLTEventManager::BIOME_KEY, R"({"m_eventId": "other", "m_biomeId": "Nowhere"})");
    EXPECT_EQ(Slt()->GetBiomeOverride(id), biome);
    EXPECT_EQ(Slt()->GetBiomeOverride("other"), biome);
}

TEST_F(SLTTest, ChestsAreDueByTheServersCountsUntilTheirEventIsRecordedAsClaimed) {
    struct Case {
        const char* name;
        SltResponse slt;
        bool running;
        const char* claimedSmall;
        const char* claimedBig;
        bool mini;
        bool big;
        bool setCompleted;
    };
    const Case cases[] = {
        {"set just won",
         {.LevelsCompleted = 3, .TotalEventsCompleted = 3, .LastCompletedEventId = "e"},
         true,
         "",
         "",
         true,
         true,
         true},
        {"both claimed",
         {.LevelsCompleted = 3, .TotalEventsCompleted = 3, .LastCompletedEventId = "e"},
         true,
         "e",
         "e",
         false,
         false,
         true},
        {"past the big chest", {.LevelsCompleted = 1, .TotalEventsCompleted = 4}, true, "", "", false, false, false},
        {"owed after the event",
         {.TotalEventsCompleted = 1, .LastCompletedEventId = "e"},
         false,
         "",
         "",
         true,
         false,
         false},
        {"under way",
         {.LevelsCompleted = 2, .TotalEventsCompleted = 1, .LastCompletedEventId = "old"},
         true,
         "old",
         "",
         false,
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Slt()->Progress().SetLastClaimedSmallChestEvent(c.claimedSmall);
        Slt()->Progress().SetLastClaimedBigChestEvent(c.claimedBig);
        Slt()->SetData(StateOf("e", c.slt, c.running));
        EXPECT_EQ(Slt()->Progress().LevelsCompleted(), c.slt.LevelsCompleted);
        EXPECT_EQ(Slt()->ShouldHaveMiniReward(), c.mini);
        EXPECT_EQ(Slt()->ShouldHaveBigChestReward(), c.big);
        EXPECT_EQ(Slt()->CurrentSetCompleted(), c.setCompleted);
        EXPECT_EQ(Slt()->CanParticipateInSLT(), c.running && !c.setCompleted);
    }
}

TEST_F(SLTTest, OnlyTheFirstEventOpensThePopupByItself) {
    // The map has met the first event already.
    EXPECT_TRUE(Service<IUserPrefs>()->GetBool(SLTEventManager::EVENT_START_SHOWN_KEY));
    Service<IUserPrefs>()->DeleteKey(SLTEventManager::EVENT_START_SHOWN_KEY);
    Service<IUserPrefs>()->DeleteKey("SLTIdStartShown");
    const auto event = Slt()->GetCurrentEvent();
    PopupHost::CloseAll(true);
    Run("frames 2");
    bool joined = false;
    Slt()->JoinEvent(event, {Owner::Run(), [&joined] { joined = true; }});
    Run("wait SLTEventPopup");
    EXPECT_FALSE(joined);
    Run("tap SLTEventPopup/Panel/Close\nwait-gone SLTEventPopup\nframes 2");
    EXPECT_TRUE(joined);
    EXPECT_EQ(Service<IUserPrefs>()->GetString("SLTIdStartShown"), event->EventId);

    Slt()->SetData(StateOf("later", {}));
    joined = false;
    Slt()->JoinEvent(Slt()->GetCurrentEvent(), {Owner::Run(), [&joined] { joined = true; }});
    Run("frames 2");
    EXPECT_TRUE(joined);
    EXPECT_FALSE(PopupHost::IsOpen<SLTEventPopup>());
    EXPECT_EQ(Service<IUserPrefs>()->GetString("SLTIdStartShown"), "later");
}

TEST_F(SLTTest, LivesComeBackOneAtATimeOnTheServersClock) {
    // Offline, so that no answer of the server's replaces what the clock does here.
    Run("network off");
    const Ref<SLTLifeManager> lives = Service<SLTLifeManager>();
    int refills = 0;
    lives->LifeRefillObservable().Subscribe(Owner::Run(), [&refills] { ++refills; });

    // The refill time is held in whole seconds.
    PlayerStateResponse state;
    state.SLT = SltResponse{.Lives = 1, .NextLifeTimestamp = (ServerNow() / 1000 + 10) * 1000 + 999};
    lives->SetPlayerStateResponse(state);
    EXPECT_EQ(lives->GetTimeToNextLife().TotalSeconds(), 10);
    Run("seconds 12");
    EXPECT_EQ(refills, 1);
    EXPECT_EQ(lives->Lives(), 2);
    EXPECT_NEAR(lives->GetTimeToNextLife().TotalSeconds(), 7200, 2);

    // One long overdue gives one life, and a whole period to the next.
    state.SLT = SltResponse{.Lives = 1, .NextLifeTimestamp = ServerNow() - 3 * 7'200'000};
    lives->SetPlayerStateResponse(state);
    Run("seconds 3");
    EXPECT_EQ(refills, 2);
    EXPECT_EQ(lives->Lives(), 2);
    EXPECT_NEAR(lives->GetTimeToNextLife().TotalSeconds(), 7200, 4);

    // A life is taken only if there is one, and the clock starts only at the cap.
    state.SLT = SltResponse{.Lives = 3};
    lives->SetPlayerStateResponse(state);
    EXPECT_LT(lives->GetTimeToNextLife().TotalSeconds(), 0);
    lives->ConsumeLife();
    EXPECT_EQ(lives->Lives(), 2);
    EXPECT_NEAR(lives->GetTimeToNextLife().TotalSeconds(), 7200, 1);
    state.SLT = SltResponse{};
    lives->SetPlayerStateResponse(state);
    lives->ConsumeLife();
    EXPECT_EQ(lives->Lives(), 0);
}

// A state without the SLT record leaves the counts and the lives as they were, and names no finished set.
TEST_F(SLTTest, AStateWithoutItsRecordKeepsTheCountsAndTheLives) {
    Run("network off");
    const Ref<SLTLifeManager> lives = Service<SLTLifeManager>();
    PlayerStateResponse state = StateOf("e", {.Lives = 2, .LevelsCompleted = 2, .TotalEventsCompleted = 1});
    Slt()->SetData(state);
    lives->SetPlayerStateResponse(state);

    state.SLT.reset();
    Slt()->SetData(state);
    lives->SetPlayerStateResponse(state);
    EXPECT_EQ(Slt()->Progress().LevelsCompleted(), 2);
    EXPECT_EQ(Slt()->Progress().EventsCompleted(), 1);
    EXPECT_EQ(lives->Lives(), 2);
    EXPECT_FALSE(Slt()->CurrentSetCompleted());
    EXPECT_TRUE(Slt()->CanParticipateInSLT());
}

// Without its tuning the event cannot be played, and the states that come still leave the lives alone.
TEST_F(SLTTest, WithoutItsTuningNoStateAsksForALifesReminder) {
    Run("server config GameParameterData.sltConfig null\nrestart\nto-map");
    ASSERT_FALSE(Service<MetaGameParameters>()->SltConfig());
    Lifetime listening;
    int reminders = 0;
    EventManager::AsObservable<NotificationRequestEvent>().Subscribe(listening, [&](const NotificationRequestEvent& r) {
        reminders += r.NotificationId == SLTLifeManager::NEW_LIFE_NOTIFICATION;
    });
    PlayerStateResponse state = StateOf("e", {.Lives = 1});
    Service<SLTLifeManager>()->SetPlayerStateResponse(state);
    Slt()->SetData(state);
    ASSERT_TRUE(Sync());
    EXPECT_EQ(reminders, 0);
    EXPECT_FALSE(Slt()->CanParticipateInSLT());
}

// The server takes an SLT life for each level that it is told of: it hears of none while another level is loading, nor
// once the event is over, when the level on offer cannot be played and the player goes back to the map.
TEST_F(SLTTest, OnlyALevelThatBeginsToLoadCostsALife) {
    Run("network off");
    const Ref<SLTLifeManager> lives = Service<SLTLifeManager>();
    const int before = lives->Lives();
    ASSERT_TRUE(Slt()->StartLevel());
    ASSERT_TRUE(Slt()->StartLevel());
    EXPECT_EQ(lives->Lives(), before - 1);
    Run("wait-turn");

    PlayerStateResponse over = StateOf("gone", {});
    over.SinglePlayerEvents.clear();
    Slt()->SetData(over);
    ASSERT_FALSE(Slt()->GetCurrentEvent());
    Service<CoreManagerCasual>()->LoadNextLevel();
    Run("wait-tappable PlayButton");
    EXPECT_EQ(lives->Lives(), before - 1);
    EXPECT_FALSE(Slt()->StartLevel());
    Run("frames 2");
    EXPECT_FALSE(Service<CoreManagerCasual>()->IsLoadingLevel());
    EXPECT_EQ(lives->Lives(), before - 1);
}

// A chest popup of the kind already stands, so the reward manager shows and claims nothing: the chest is still owed,
// and the event goes on.
TEST_F(SLTTest, AChestThatWasNotHandedOverIsNotRecordedAsClaimed) {
    Run("network off");
    Slt()->SetData(StateOf("e", {.LevelsCompleted = 3, .TotalEventsCompleted = 1, .LastCompletedEventId = "e"}));
    Service<Inventory>()->AddBundle(BundleSourceType::SltEvent, "mini", "", "", {{ItemType::Currency, 5, "HardCoin"}});
    ASSERT_TRUE(PopupHost::Show<SLTMiniChestPopup>());
    bool done = false;
    Slt()->ClaimMiniReward().Subscribe(Owner::Run(), [&done] { done = true; });
    Run("seconds 1");
    EXPECT_TRUE(done);
    EXPECT_EQ(Slt()->Progress().LastClaimedSmallChestEvent(), "");
    EXPECT_TRUE(Slt()->ShouldHaveMiniReward());
    EXPECT_TRUE(Slt()->GetCurrentEvent()) << "The event was cancelled";
}

// After a restart a trip's chest can still be waiting, the server already counting the trip done: the popup shows that
// trip until its chest is claimed, and the rosette fills the trip's own mark, the last one for the last trip. Then the
// chest opens.
TEST_F(SLTTest, ATripsChestThatWaitsOverARestartShowsThatTripAndFillsItsOwnMark) {
    Run("network off");
    const std::string id = Slt()->GetCurrentEvent()->EventId;
    const int sets = Slt()->TotalBigChestLevels();
    ASSERT_GT(sets, 1);
    const auto marksDone = [] {
        std::vector<bool> done;
        for (const Ref<Transform>& mark :
             Scenes::Find("SLTEventPopup/Panel/BigChest/Row/Items")->GetTransform()->Children()) {
            if (!mark->GetComponent<ChestProgressUIItem>()) continue;
            done.push_back(mark->Find("Done")->GetSceneObject()->IsActive());
        }
        return done;
    };
    const auto firstDone = [sets](int count) {
        std::vector<bool> done(sets, false);
        std::fill_n(done.begin(), count, true);
        return done;
    };
    Service<Inventory>()->AddBundle(BundleSourceType::SltEvent, "mini", "", "", {{ItemType::Currency, 5, "HardCoin"}});
    for (const int trip : {1, sets}) {
        SCOPED_TRACE(trip);
        const std::string count = "SLTEventPopup/Panel/BigChest/Row/Count";
        Slt()->Progress().SetLastClaimedSmallChestEvent("");
        Slt()->SetData(StateOf(id, {.LevelsCompleted = 3, .TotalEventsCompleted = trip, .LastCompletedEventId = id}));
        PopupHost::Show<SLTEventPopup>();
        Run("seconds 1\nexpect-text SLTEventPopup/Panel/Trip/Text \"Trip " + std::to_string(trip) + "\"");
        Run("expect-text " + count + " \"" + std::to_string(trip - 1) + "/" + std::to_string(sets) + "\"");
        EXPECT_EQ(marksDone(), firstDone(trip - 1));
        Run("wait-text " + count + " \"" + std::to_string(trip) + "/" + std::to_string(sets) + "\"");
        Run("expect-text SLTEventPopup/Panel/Trip/Text \"Trip " + std::to_string(trip) + "\"");
        EXPECT_EQ(marksDone(), firstDone(trip));
        if (trip < sets) Run("close-popups");
    }
    Picture("slt-last-trip-after-restart");
    Run("wait SLTMiniChestPopup");
}

// A chest that is owed but not yet granted holds the close button only while the popup asks the server for it. The
// tip tells the whole hours that a life takes.
TEST_F(SLTTest, ThePopupCanBeLeftWhenTheOwedChestDoesNotComeAndTellsTheRefillInWholeHours) {
    Run("server config GameParameterData.sltConfig.lifeRefillSeconds 93600\nrestart\nto-map");
    Slt()->Progress().SetLastClaimedSmallChestEvent("");
    Slt()->SetData(StateOf("e", {.LevelsCompleted = 1, .TotalEventsCompleted = 1, .LastCompletedEventId = "old"}));
    ASSERT_TRUE(Slt()->ShouldHaveMiniReward());
    Run("tap SLTEventButton\nwait SLTEventPopup\nseconds 2\ntap SLTEventPopup/Panel/Trip/Info\nseconds 0.5");
    Run("expect-text SLTEventPopup/Panel/TipSide/Tooltip/Bubble/Text every 26 hours");
    Run("tap SLTEventPopup/Panel/Close\nwait-gone SLTEventPopup");
}

} // namespace
