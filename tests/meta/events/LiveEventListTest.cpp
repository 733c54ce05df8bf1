#include <memory>
#include <string>
#include <vector>

#include "backend/responses/LeagueEventResponse.h"
#include "backend/responses/PlayerStateResponse.h"
#include "economy/inventory/Inventory.h"
#include "meta/events/collection/BonfireEventManager.h"
#include "support/GameTest.h"

namespace {

// What every kind of live event makes of its list and the server's clock, seen through the bonfire. The lists are
// handed over within one frame, so that the clock stands still between a list and the questions about it.
class LiveEventList : public GameTest {
protected:
    void SetUp() override { Run("server live-events off\nto-map"); }

    static Ref<BonfireEventManager> Bonfire() { return Service<BonfireEventManager>(); }

    // Its times are milliseconds from now.
    static std::shared_ptr<CollectionEventResponse> Fire(const std::string& id, std::int64_t start, std::int64_t end) {
        auto event = std::make_shared<CollectionEventResponse>();
        event->EventId = id;
        event->EventType = "Bonfire";
        event->Start = ServerNow() + start;
        event->End = ServerNow() + end;
        return event;
    }
    static void List(const std::vector<std::shared_ptr<CollectionEventResponse>>& events) {
        PlayerStateResponse state;
        state.CollectionEvent = events;
        Bonfire()->SetData(state);
    }
    static std::string Current() {
        const auto event = Bonfire()->GetCurrentEvent();
        return event ? event->EventId : "none";
    }
};

} // namespace

TEST_F(LiveEventList, TheFirstListedOfTwoRunningIsCurrentAndAnEventsLastMomentBelongsToNeither) {
    List({Fire("older", -60'000, 60'000), Fire("newer", 0, 60'000)});
    EXPECT_EQ(Current(), "older");
    List({Fire("newer", 0, 60'000), Fire("older", -60'000, 60'000)});
    EXPECT_EQ(Current(), "newer") << "An event is on from its very first moment";

    const auto ending = Fire("ending", -60'000, 0);
    List({ending});
    EXPECT_EQ(Current(), "none");
    EXPECT_FALSE(Bonfire()->IsEventActive());
    EXPECT_FALSE(Bonfire()->HasEventEnded(*ending));
    Run("frames 1");
    EXPECT_TRUE(Bonfire()->HasEventEnded(*ending));
}

TEST_F(LiveEventList, ABundlePairsWithTheListedEventThatItNamesAndTheCooperativeOneWithItsSuffix) {
    const auto addBundle = [](BundleSourceType source, const std::string& id) {
        Service<Inventory>()->AddBundle(source, id, "", "", {{ItemType::Currency, 5, "HardCoin"}});
    };
    List({Fire("fire", -120'000, -60'000)});
    addBundle(BundleSourceType::BonfireEventCoOp, "fire");
    addBundle(BundleSourceType::BonfireEventCoOp, "smoke_co-op");
    EXPECT_FALSE(Bonfire()->GetExistingCooperativeRewardBundle());
    EXPECT_FALSE(Bonfire()->GetEndedEvent()) << "The player never saw it begin, and nothing of it waits";

    addBundle(BundleSourceType::BonfireEventCoOp, "fire_co-op");
    ASSERT_TRUE(Bonfire()->GetEndedEvent());
    EXPECT_EQ(Bonfire()->GetEndedEvent()->EventId, "fire");
    EXPECT_TRUE(Bonfire()->HaveRewardsToClaim());

    // Once the server lists it no more, all three are a past event's, and none of them names a listed one.
    List({});
    EXPECT_FALSE(Bonfire()->GetExistingCooperativeRewardBundle());
    EXPECT_EQ(Bonfire()->ClaimPastEventRewards(), 3);
    EXPECT_TRUE(Service<Inventory>()->GetBundles(BundleSourceType::BonfireEventCoOp).empty());
}
