#include "meta/events/race/RaceEventManager.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>

#include "app/scenes/LandingScreen.h"
#include "backend/responses/PlayerStateResponse.h"
#include "backend/responses/RaceEventResponse.h"
#include "core/events/EventManager.h"
#include "core/events/records/MapEvents.h"
#include "core/services/IUserPrefs.h"
#include "core/util/logging/Debug.h"
#include "core/util/random/GameRandom.h"
#include "economy/floaters/RewardObjectTarget.h"
#include "economy/floaters/RewardObjectTargets.h"
#include "economy/inventory/Inventory.h"
#include "engine/animation/rig/RigRenderer.h"
#include "engine/base/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Button.h"
#include "meta/events/race/RaceEventEndPopup.h"
#include "meta/events/race/RaceEventInfoPopup.h"
#include "meta/events/race/RaceEventStartPopup.h"
#include "meta/events/race/RaceEventTierStartPopup.h"
#include "meta/events/race/RaceSimulation.h"
#include "services/diagnostics/NetworkErrorPopup.h"
#include "services/mailbox/InternalMailbox.h"
#include "services/mailbox/Messages.h"
#include "support/GameTest.h"
#include "ui/popups/PopupHost.h"

namespace {

constexpr std::int64_t TierStart = 1700000000000;

// The race of the worked example: four opponents, three placements of 12, 15 and 18 attempts, ten levels.
RaceEventResponse Example(int levelIndex = 3, double lastCompletionSeconds = 900) {
    RaceEventResponse evt;
    evt.EventId = "rally1";
    evt.Start = TierStart - 1000;
    evt.End = TierStart + 86400000;
    evt.AverageAttemptTimeSec = 120;
    evt.DowntimeSec = 60;
    evt.TotalNumberOfLevels = 10;
    RaceEventTier tier;
    for (const int attempts : {12, 15, 18}) {
        tier.PlacementConfigs.push_back({static_cast<int>(tier.PlacementConfigs.size()) + 1, attempts, {}});
    }
    evt.Tiers = {tier, tier};
    evt.Progress = std::make_shared<RaceEventProgress>();
    evt.Progress->TierStartedOn = TierStart;
    evt.Progress->LevelIndex = levelIndex;
    evt.Progress->LastLevelCompletionTime = TierStart + static_cast<std::int64_t>(lastCompletionSeconds * 1000);
    evt.Progress->LastRewardedTierIndex = -1;
    evt.Progress->Members.resize(4);
    return evt;
}

std::int64_t At(double seconds) {
    return TierStart + static_cast<std::int64_t>(seconds * 1000);
}

TEST(RaceSimulationTest, OpponentsRunAtAnEvenPaceAndThePlayerIsPlacedAmongThem) {
    RaceEventResponse evt = Example();
    using namespace RaceSimulation;
    EXPECT_EQ(GetTotalCompletionTimeForOpponent(0, evt), 2100);
    EXPECT_EQ(GetTotalCompletionTimeForOpponent(1, evt), 2640);
    EXPECT_EQ(GetTotalCompletionTimeForOpponent(2, evt), 3180);
    // Beyond the placements: the last one's attempts, one more, and the tier's own draw of up to five.
    EXPECT_EQ(GetTotalCompletionTimeForOpponent(3, evt), 3900);
    EXPECT_EQ(GetTotalCompletionTimeForOpponent(4, evt), 3900);

    struct Case {
        int opponent;
        int level;
        int time;
    };
    for (const Case& c : {Case{0, 5, 840}, Case{1, 4, 792}, Case{2, 4, 954}, Case{3, 3, 780}}) {
        EXPECT_EQ(GetCurrentLevelForOpponent(c.opponent, evt, At(1000)), c.level) << c.opponent;
        EXPECT_EQ(GetLevelTimeForOpponent(c.level - 1, c.opponent, evt), c.time) << c.opponent;
    }
    EXPECT_EQ(GetPlacement(evt, At(1000), false), 2);
    // At equal level and time the opponent goes first.
    EXPECT_EQ(GetPlacement(Example(3, 840), At(1000), false), 2);
    EXPECT_EQ(GetPlacement(Example(3, 839), At(1000), false), 1);

    // At the start, and before it, everybody stands at level 1, and a player who has done nothing is third.
    for (const double seconds : {0.0, -50.0}) {
        EXPECT_EQ(GetCurrentLevelForOpponent(0, evt, At(seconds)), 1);
        EXPECT_EQ(GetPlacement(Example(-1), At(seconds), false), 3);
    }
    EXPECT_EQ(GetPlacement(Example(-1), At(1000), false), 5);

    // The race is over once the first three are in, whatever the fourth does.
    EXPECT_EQ(GetCurrentLevelForOpponent(0, evt, At(2100)), 11);
    EXPECT_FALSE(OpponentsHaveFinishedTheRace(evt, At(3179)));
    EXPECT_TRUE(OpponentsHaveFinishedTheRace(evt, At(3180)));
    EXPECT_TRUE(HasCurrentRaceEnded(evt, At(3180)));
    EXPECT_FALSE(IsRaceOngoing(evt, At(3180)));
    // Missed only once the event is over too.
    EXPECT_FALSE(PlayerMissedTheRace(evt, At(3180)));
    EXPECT_TRUE(PlayerMissedTheRace(evt, evt.End));
    EXPECT_TRUE(PlayerHasFinishedTheRace(Example(9)));
    EXPECT_FALSE(PlayerHasFinishedTheRace(Example(8)));

    // The server's placement stands while the tier's chest waits, and after the last tier.
    evt.Progress->Placement = 7;
    evt.Progress->LastRewardedTierIndex = 0;
    EXPECT_EQ(GetPlacement(evt, At(1000), true), 7);
    EXPECT_EQ(GetPlacement(evt, At(1000), false), 2);
    evt.Progress->TierIndex = 2;
    EXPECT_EQ(GetTotalCompletionTimeForOpponent(0, evt), NoTime);
    EXPECT_EQ(GetPlacement(evt, At(1000), false), 7);

    // A tier that gives no start still draws the extra attempts, from a seed of 1.
    evt.Progress->TierIndex = 0;
    evt.Progress->TierStartedOn = 0;
    const int extra = GameRandom(1).NextInt(6);
    ASSERT_NE(extra, 0) << "The draw of a seed of 1 must tell it from no draw";
    EXPECT_EQ(GetTotalCompletionTimeForOpponent(3, evt), (18 + 1 + extra) * 180 - 60);

    // A tier that the server gives no placements, and a tier before the first, take no time that ends: nobody moves.
    RaceEventResponse odd = Example();
    odd.Tiers[1].PlacementConfigs.clear();
    for (const int tier : {1, -1}) {
        odd.Progress->TierIndex = tier;
        for (int opponent = 0; opponent < 5; ++opponent) {
            EXPECT_EQ(GetTotalCompletionTimeForOpponent(opponent, odd), NoTime) << tier << ", " << opponent;
            EXPECT_EQ(GetCurrentLevelForOpponent(opponent, odd, At(1000)), 1) << tier << ", " << opponent;
        }
    }

    evt.Progress = nullptr;
    EXPECT_EQ(GetPlacement(evt, At(1000), false), -1);
    EXPECT_EQ(GetCurrentLevelForOpponent(0, evt, At(1000)), -1);
    EXPECT_FALSE(HasCurrentRaceEnded(evt, At(5000)));
}

class RaceEventTest : public GameTest {
protected:
    void SetUp() override { Run("to-map\nserver level 17\nrestart\nto-map"); }

    static Ref<RaceEventManager> Races() { return Service<RaceEventManager>(); }

    static bool HasMessage(const IMessage& message) { return Service<InternalMailbox>()->HasMessage(message); }

    // A race of three tiers that the server knows nothing of, its tier started a minute ago, joined unless said.
    static RaceEventManager::Event Unlisted(const std::string& id, int levelIndex = -1) {
        const std::int64_t now = ServerNow();
        auto evt = std::make_shared<RaceEventResponse>(Example(levelIndex));
        evt->EventId = id;
        evt->Type = EventType::RACE_EVENT;
        evt->Start = now - 60000;
        evt->End = now + 86400000;
        evt->Tiers.push_back(evt->Tiers.back());
        evt->Progress->TierStartedOn = evt->Start;
        evt->Progress->LastLevelCompletionTime = now - 1000;
        return evt;
    }
    static void List(const std::vector<RaceEventManager::Event>& races) {
        PlayerStateResponse state;
        state.RaceEvents = races;
        Races()->SetData(state);
    }
    static void GrantChest(const std::string& id) {
        Service<Inventory>()->AddBundle(BundleSourceType::RaceEventTier, id, "1", "",
                                        {{ItemType::Currency, 5, "HardCoin"}});
    }
    static bool IsShown(const std::string& path) {
        const Ref<RaceEventInfoPopup> info = PopupHost::GetOpenedPopup<RaceEventInfoPopup>();
        return info->GetTransform()->Find(path)->GetSceneObject()->IsActiveInHierarchy();
    }
    static Ref<RaceEventInfoPopup> ShowInfo(const RaceEventManager::Event& evt, int& endedFlows) {
        const Ref<RaceEventInfoPopup> info = PopupHost::Show<RaceEventInfoPopup>();
        info->EndFlowCompleted().Subscribe(Owner::Run(), [&endedFlows] { ++endedFlows; });
        info->Setup(evt);
        return info;
    }

    // Waits for a command's answer.
    RaceEventManager::Event Await(const Observable<RaceEventManager::Event>& command) {
        const auto answer = std::make_shared<std::optional<RaceEventManager::Event>>();
        command.Subscribe(Owner::Run(), [answer](const RaceEventManager::Event& evt) { *answer = evt; });
        m_driver.RunUntil([answer] { return answer->has_value(); }, "the race's answer");
        return **answer;
    }
};

TEST_F(RaceEventTest, APlayerJoinsRacesATierAndWinsItsChest) {
    RaceEventManager::Event race = Races()->GetCurrentEvent();
    ASSERT_TRUE(race);
    EXPECT_FALSE(Races()->IsEventJoined(race));
    EXPECT_TRUE(Races()->EventHasActions(race));
    EXPECT_EQ(Races()->GetPlacement(race), -1);
    // Its start has been asked for, and that is kept under the kind's name.
    EXPECT_EQ(Service<IUserPrefs>()->GetString("RaceEventIdStartShown"), race->EventId);

    int joined = 0;
    Races()->RaceJoinedObservable().Subscribe(Owner::Run(), [&joined] { ++joined; });
    race = Await(Races()->JoinEvent(race));
    ASSERT_TRUE(race && race->Progress);
    EXPECT_EQ(joined, 1);
    EXPECT_EQ(race->Progress->LevelIndex, -1);
    EXPECT_EQ(race->Progress->Members.size(), 4U);
    EXPECT_EQ(Races()->GetPlacement(race), 3);
    // Joining brings unlimited lives, and cannot happen twice.
    EXPECT_TRUE(Service<Inventory>()->HasBundle(BundleSourceType::RaceEventStart));

    // Each won level is a step, here at once and on the server too.
    Run("skip 60");
    for (int level = 0; level < 5; ++level) {
        BookWin();
        EXPECT_TRUE(Sync());
    }
    race = Races()->GetCurrentEvent();
    EXPECT_EQ(race->Progress->LevelIndex, 4);
    EXPECT_TRUE(Races()->PlayerHasFinishedTheRace(race));
    EXPECT_TRUE(Races()->ShouldAutoOpenPopup(race));
    EXPECT_EQ(Races()->GetPlacement(race), 1);

    // Concluding places the player and grants the chest of the tier.
    int concluded = 0;
    Races()->TierConcludedObservable().Subscribe(Owner::Run(), [&concluded] { ++concluded; });
    race = Await(Races()->ConcludeTier(race));
    EXPECT_EQ(concluded, 1);
    EXPECT_TRUE(race->Progress->TierConcluded);
    EXPECT_EQ(race->Progress->Placement, 1);
    EXPECT_EQ(race->Progress->LastRewardedTierIndex, 0);
    EXPECT_TRUE(Races()->EventHasUnclaimedRewards(race));
    EXPECT_EQ(Races()->GetEventWithUnclaimedRewards(), race);
    EXPECT_FALSE(Races()->ShouldAutoOpenPopup(race));

    // The next tier is the one above.
    race = Await(Races()->StartNewTier(race));
    EXPECT_EQ(race->Progress->TierIndex, 1);
    EXPECT_EQ(race->Progress->LevelIndex, -1);
    EXPECT_FALSE(race->Progress->TierConcluded);
}

// Lives that came with joining and were never claimed, as when the game was closed on the tier's start, are claimed
// on the map's next visit.
TEST_F(RaceEventTest, UnclaimedLivesOfTheStartAreClaimedAtTheNextStart) {
    Await(Races()->JoinEvent(Races()->GetCurrentEvent()));
    ASSERT_TRUE(Service<Inventory>()->HasBundle(BundleSourceType::RaceEventStart));
    Run("restart\nto-map\nseconds 1");
    EXPECT_FALSE(Service<Inventory>()->HasBundle(BundleSourceType::RaceEventStart));
    EXPECT_GT(Service<Inventory>()->GetItemCount(ItemType::Timed, "UnlimitedLives"), 0);
}

TEST_F(RaceEventTest, ARaceStaysCurrentAfterItsDateWhileItsTierWaitsToBeConcluded) {
    const std::int64_t now = ServerNow();
    // Two joined races whose dates have passed, and a new one.
    const auto race = [](const std::string& id, std::int64_t end, bool joined) {
        auto evt = std::make_shared<RaceEventResponse>(Example(-1));
        evt->EventId = id;
        evt->Start = end - 86400000;
        evt->End = end;
        evt->Progress->TierStartedOn = evt->Start;
        if (!joined) evt->Progress = nullptr;
        return evt;
    };
    PlayerStateResponse state;
    state.RaceEvents = {race("later", now - 1000, true), race("earlier", now - 5000, true),
                        race("new", now + 86400000, false)};
    Races()->SetData(state);
    RaceEventManager::Event current = Races()->GetCurrentEvent();
    ASSERT_TRUE(current);
    EXPECT_EQ(current->EventId, "earlier");
    EXPECT_TRUE(Races()->PlayerMissedTheRace(current));
    EXPECT_TRUE(Races()->EventHasActions(current));

    // Concluded, it gives way to the next that waits, and then to the new race.
    Races()->OnTierConcluded("earlier");
    EXPECT_EQ(Races()->GetCurrentEvent()->EventId, "later");
    Races()->OnTierConcluded("later");
    EXPECT_EQ(Races()->GetCurrentEvent()->EventId, "new");
    EXPECT_FALSE(Races()->EventHasActions(current));

    // A level completed before joining is only news for the button.
    Service<InternalMailbox>()->RemoveMessage(RaceEventPositionUpdateMessage());
    EventManager::Send(SimpleEvent::LevelCompleted);
    EXPECT_TRUE(HasMessage(RaceEventPositionUpdateMessage()));
    EXPECT_FALSE(Races()->GetCurrentEvent()->Progress);

    // A state without races empties the list at once.
    Races()->SetData(PlayerStateResponse());
    EXPECT_FALSE(Races()->GetCurrentEvent());
}

// With no counter of lives on the screen to fly them to, claiming the start's lives still claims them and closes.
TEST_F(RaceEventTest, TheStartsLivesAreClaimedWithNoCounterToFlyTo) {
    const RaceEventManager::Event race = Await(Races()->JoinEvent(Races()->GetCurrentEvent()));
    for (const Ref<RewardObjectTarget>& target : Scenes::FindComponents<RewardObjectTarget>()) {
        target->GetSceneObject()->SetActive(false);
    }
    Run("frames 2");
    ASSERT_FALSE(Service<RewardObjectTargets>()->FindTarget(ItemType::Timed, "UnlimitedLives"));
    const Ref<RaceEventTierStartPopup> start = PopupHost::Show<RaceEventTierStartPopup>();
    start->Setup(race);
    Run("wait-tappable RaceEventTierStartPopup/Panel/Claim\ntap RaceEventTierStartPopup/Panel/Claim");
    Run("wait-gone RaceEventTierStartPopup");
    EXPECT_FALSE(Service<Inventory>()->HasBundle(BundleSourceType::RaceEventStart));
}

// A claim button that was pressed looks as it did: the podium's while its chest opens, the start's while its lives fly.
TEST_F(RaceEventTest, AClaimButtonLooksAsItWasWhileItsRewardIsOnItsWay) {
    const auto interactable = [](const Ref<UI::Popup>& popup, const std::string& path) {
        return popup->GetTransform()->Find(path)->GetSceneObject()->GetComponent<Button>()->IsInteractable();
    };
    const RaceEventManager::Event race = Await(Races()->JoinEvent(Races()->GetCurrentEvent()));
    const Ref<RaceEventTierStartPopup> start = PopupHost::Show<RaceEventTierStartPopup>();
    start->Setup(race);
    Run("wait-tappable RaceEventTierStartPopup/Panel/Claim\ntap RaceEventTierStartPopup/Panel/Claim\nframes 2");
    ASSERT_TRUE(PopupHost::IsOpen<RaceEventTierStartPopup>()) << "The lives are still flying";
    EXPECT_TRUE(interactable(start, "Panel/Claim"));
    Run("close-popups");

    const RaceEventManager::Event won = Unlisted("won", 4);
    won->Progress->TierStartedOn = ServerNow() - 3LL * 86400000;
    won->Progress->TierConcluded = true;
    won->Progress->LastRewardedTierIndex = 0;
    won->Progress->Placement = 1;
    List({won});
    GrantChest("won_0");
    int endedFlows = 0;
    const Ref<RaceEventInfoPopup> info = ShowInfo(won, endedFlows);
    Run("seconds 1\ntap RaceEventInfoPopup/Panel/Buttons/Claim/Button\nwait RaceEventChestPopup");
    EXPECT_TRUE(interactable(info, "Panel/Buttons/Claim/Button"));
}

TEST_F(RaceEventTest, ATierChestBelongsToTheRaceThatItsIdAndAnUnderscoreBeginWith) {
    List({Unlisted("E1"), Unlisted("E10"), Unlisted("cart_rally_7")});
    const auto rewarded = [] {
        const RaceEventManager::Event evt = Races()->GetEventWithUnclaimedRewards();
        return evt ? evt->EventId : "none";
    };
    GrantChest("E10_0");
    EXPECT_FALSE(Races()->EventHasUnclaimedRewards(Races()->GetEvent("E1")));
    EXPECT_TRUE(Races()->EventHasUnclaimedRewards(Races()->GetEvent("E10")));
    EXPECT_EQ(rewarded(), "E10");

    Service<Inventory>()->ClaimBundle("E10_0");
    GrantChest("cart_rally_7_2");
    EXPECT_TRUE(Races()->EventHasUnclaimedRewards(Races()->GetEvent("cart_rally_7")));
    EXPECT_EQ(rewarded(), "cart_rally_7");
}

// A race that was never joined, or that the server has stopped listing, leaves its screens nothing to show: each
// closes and ends its flow, rather than showing what it was given.
TEST_F(RaceEventTest, TheRacesScreensCloseAndEndTheirFlowsOverARaceThatIsGone) {
    Run("close-popups");
    int endedFlows = 0;
    RaceEventManager::Event unjoined = Unlisted("lost");
    unjoined->Progress = nullptr;
    ShowInfo(unjoined, endedFlows);
    Run("wait-gone RaceEventInfoPopup\nframes 2");
    EXPECT_EQ(endedFlows, 1);

    // The tier is over, and its conclusion finds the race gone from the server's state.
    const RaceEventManager::Event finished = Unlisted("lost", 9);
    List({finished});
    ShowInfo(finished, endedFlows);
    Run("wait-gone RaceEventInfoPopup\nframes 2");
    EXPECT_EQ(endedFlows, 2);
    EXPECT_FALSE(PopupHost::IsOpen<NetworkErrorPopup>());

    // Joining one finds nothing to start.
    List({unjoined});
    const Ref<RaceEventStartPopup> start = PopupHost::Show<RaceEventStartPopup>();
    bool started = false;
    start->StartFlowCompleted().DefaultIfEmpty().Subscribe(Owner::Run(), [&started] { started = true; });
    start->Setup(unjoined, false);
    Run("wait-tappable RaceEventStartPopup/Panel/Buttons/JoinLives\ntap RaceEventStartPopup/Panel/Buttons/JoinLives");
    Run("wait-gone RaceEventStartPopup\nseconds 1");
    EXPECT_TRUE(started);
    EXPECT_FALSE(PopupHost::IsOpen<RaceEventTierStartPopup>());
    EXPECT_FALSE(PopupHost::IsOpen<RaceEventInfoPopup>());

    // Its goodbye closes without completing a race that the server no longer knows.
    const RaceEventManager::Event gone = Unlisted("gone", 9);
    List({gone});
    PopupHost::Show<RaceEventEndPopup>()->Setup(gone);
    Run("wait-tappable RaceEventEndPopup/Panel/Ok\ntap RaceEventEndPopup/Panel/Ok\nwait-gone "
        "RaceEventEndPopup\nseconds 2");
    EXPECT_FALSE(PopupHost::IsOpen<NetworkErrorPopup>());
    EXPECT_EQ(m_driver.ServerControl({"events", "event_complete"}).find("gone"), std::string::npos);
}

// When the server cannot be reached to conclude a tier, the map's queue goes on once the player has left the
// network's error.
TEST_F(RaceEventTest, AFailedConclusionFreesTheMapWhenItsErrorCloses) {
    Await(Races()->JoinEvent(Races()->GetCurrentEvent()));
    // The opponents finish the tier.
    Run("close-popups\nskip 10000\nserver down /game/");
    Service<InternalMailbox>()->Post<RaceEventTierEndMessage>();
    EventManager::Send(Event_RequestSequenceRun());
    Run("wait NetworkErrorPopup\nseconds 1");
    EXPECT_FALSE(PopupHost::IsOpen<RaceEventInfoPopup>());
    EXPECT_FALSE(Service<LandingScreen>()->ButtonsInteractable());
    Run("server up\ntap NetworkErrorPopup/Panel/Buttons/Ok\nwait-gone NetworkErrorPopup\nseconds 2");
    EXPECT_TRUE(Service<LandingScreen>()->ButtonsInteractable());
}

// The race's goodbye gives the server its 30 s from the press of a button, not from the moment it opened.
TEST_F(RaceEventTest, TheEndsWaitForTheServerStartsAtThePress) {
    const RaceEventManager::Event missed = Unlisted("missed", 2);
    List({missed});
    Run("server delay 60 /game/");
    PopupHost::Show<RaceEventEndPopup>()->Setup(missed);
    Run("seconds 20\ntap RaceEventEndPopup/Panel/Ok\nseconds 20");
    EXPECT_TRUE(PopupHost::IsOpen<RaceEventEndPopup>());
    EXPECT_FALSE(PopupHost::IsOpen<NetworkErrorPopup>());
    Run("seconds 11");
    EXPECT_FALSE(PopupHost::IsOpen<RaceEventEndPopup>());
    EXPECT_TRUE(PopupHost::IsOpen<NetworkErrorPopup>());
}

// A tier lost off the podium ends with no chest: its end asks for none of a place that has no chest.
TEST_F(RaceEventTest, ATierLostOffThePodiumLooksForNoChestOfItsPlace) {
    const RaceEventManager::Event lost = Unlisted("lost", 2);
    lost->Progress->TierStartedOn = ServerNow() - 3LL * 86400000;
    lost->Progress->TierConcluded = true;
    lost->Progress->Placement = 5;
    List({lost});
    ASSERT_TRUE(Races()->HasCurrentRaceEnded(lost));
    std::vector<std::string> missing;
    Lifetime listening;
    Debug::ErrorLogged().Add(listening, [&missing](std::string_view text) { missing.emplace_back(text); });
    int endedFlows = 0;
    ShowInfo(lost, endedFlows);
    Run("seconds 1");
    EXPECT_TRUE(IsShown("Panel/Body/End/Loss"));
    EXPECT_FALSE(IsShown("Panel/Body/End/Podium"));
    EXPECT_THAT(missing, testing::IsEmpty());
}

// After the last tier the screens show the last one, and runners and podium places that no opponent fills stay empty.
TEST_F(RaceEventTest, AfterTheLastTierTheScreensShowItAndOnlyTheOpponentsThatThereAreRun) {
    const RaceEventManager::Event done = Unlisted("done", 9);
    done->Progress->TierIndex = 3;
    done->Progress->LastRewardedTierIndex = 2;
    done->Progress->TierConcluded = true;
    done->Progress->Placement = 1;
    done->Progress->Members.resize(1);
    List({done});
    GrantChest("done_2");
    int endedFlows = 0;
    const Ref<RaceEventInfoPopup> info = ShowInfo(done, endedFlows);
    Run("seconds 1");
    RaceEventResponse last = *done;
    last.Progress = std::make_shared<RaceEventProgress>(*done->Progress);
    last.Progress->TierIndex = 2;
    EXPECT_NE(RaceEventInfoPopup::TierText(last), RaceEventInfoPopup::TierText(Example()));
    EXPECT_EQ(RaceEventInfoPopup::TierText(*done), RaceEventInfoPopup::TierText(last));
    const auto skin = [&info](const std::string& path) {
        return info->GetTransform()->Find(path)->GetSceneObject()->GetComponent<RigRenderer>()->Player().SkinName();
    };
    EXPECT_EQ(skin("Panel/Body/End/Podium/Chest"), "Chest_03_01");
    EXPECT_EQ(skin("Panel/Body/Chests/First/Chest"), "Chest_03_01");
    EXPECT_TRUE(IsShown("Panel/Body/End/Avatars/First/You"));
    EXPECT_TRUE(IsShown("Panel/Body/End/Avatars/Second"));
    EXPECT_FALSE(IsShown("Panel/Body/End/Avatars/Third")) << "The second opponent there is not";
    info->CloseImmediate();

    const Ref<RaceEventStartPopup> start = PopupHost::Show<RaceEventStartPopup>();
    start->Setup(done, false);
    Run("seconds 1\nexpect-shown RaceEventStartPopup/Panel/Top/Tiers/Tier3");
    start->CloseImmediate();

    const RaceEventManager::Event racing = Unlisted("racing", 0);
    racing->Progress->Members.resize(2);
    List({racing});
    ShowInfo(racing, endedFlows);
    Run("seconds 1");
    EXPECT_TRUE(IsShown("Panel/Body/Regular/Runners/Rival2"));
    EXPECT_FALSE(IsShown("Panel/Body/Regular/Runners/Rival3"));
    EXPECT_FALSE(IsShown("Panel/Body/Regular/Runners/Rival4"));
    EXPECT_EQ(endedFlows, 0);
}

} // namespace
