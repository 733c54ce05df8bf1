/*
 * Plays the game against a test server to check when offers go on sale and how sparse offer data
 * is taken. Offers are written into the server's configuration first, then the game is brought to
 * the map, and the lobby's active offer is read from the running service. The later tests hand
 * over seasonal records directly or through the server, and the last one asks the ad service.
 */
#include "meta/offers/OfferManager.h"

#include "backend/responses/PlayerStateResponse.h"
#include "backend/session/SkerryAds.h"
#include "backend/session/SkerryServices.h"
#include "engine/reflect/Serialize.h"
#include "support/GameTest.h"

namespace {

class OfferManagerTest : public GameTest {
protected:
    void AddLobbyOffer(const std::string& id, int priority, int minimumLevel) {
        // Each offer made here sells for 100 seconds and then rests for 1000; the times skipped in
        // the tests are chosen against these two numbers.
        const Json offer = Json::Object({{"offerId", id},
                                         {"iapId", "offer_starter"},
                                         {"assetTag", "OfferMeadow"},
                                         {"offerTitleLocalization", "OFFERS/starter"},
                                         {"placements", Json::Array({"Lobby"})},
                                         {"offerPriority", priority},
                                         {"minimumLevel", minimumLevel},
                                         {"durationSeconds", 100},
                                         {"cooldownSeconds", 1000}});
        m_driver.ServerControl({"config", "OfferConfigData.Offers." + id, offer.Dump()});
    }

    static std::string OnSale() {
        // No active offer comes back as a null pointer, which is turned into a word so that a
        // failed comparison reads well.
        const OfferPtr offer = Service<OfferManager>()->GetActiveOffer({OfferPlacement::Lobby});
        return offer ? offer->offerId : "nothing";
    }
};

TEST_F(OfferManagerTest, TheBestOfferOfATriggerRunsAloneAndItsRestHoldsForAll) {
    AddLobbyOffer("worse", 2, 0);
    AddLobbyOffer("better", 1, 0);
    Run("to-map");
    // Both offers qualify, but only one may run, and the lower priority number wins.
    EXPECT_EQ(Service<OfferManager>()->GetActiveOffers({OfferPlacement::Lobby}).size(), 1u);
    EXPECT_EQ(OnSale(), "better");

    // 200 seconds outlast the sale of 100. The rest that follows holds back "worse" too, although
    // it has not run itself.
    Run("skip 200\nrestart\nto-map");
    EXPECT_EQ(OnSale(), "nothing");
    // Now 1200 seconds have passed, more than the 100 of the sale and the 1000 of the rest
    // together.
    Run("skip 1000\nrestart\nto-map");
    EXPECT_EQ(OnSale(), "better");
}

TEST_F(OfferManagerTest, LeavingItsMinimumLevelSetsAnOfferOff) {
    AddLobbyOffer("later", 1, 2);
    Run("to-map");
    BookWin();
    // With a minimum level of 2 the first win is not enough; the second one starts the offer.
    EXPECT_EQ(OnSale(), "nothing");
    BookWin();
    EXPECT_EQ(OnSale(), "later");
}

TEST_F(OfferManagerTest, AnOfferWithoutPlacementsRunsUnseenAndIsReported) {
    AddLobbyOffer("hidden", 1, 0);
    // Only the placements are replaced, so this has to come after the whole offer was written.
    m_driver.ServerControl({"config", "OfferConfigData.Offers.hidden.placements", "[]"});
    Run("to-map\nseconds 15");
    EXPECT_EQ(OnSale(), "nothing");
    EXPECT_NE(Run("server events offer").find(R"("offer_placement":"")"), std::string::npos);
}

TEST_F(OfferManagerTest, SeasonalRecordsMayLackTheirLists) {
    Run("to-map");
    // The first state has no list of events at all, the second an event without product,
    // placements or tiers. Neither may fail to load.
    for (const char* state : {"{}", R"({"seasonalOfferEvents": [{"eventId": "bare", "end": 9000000000000}]})"}) {
        Service<OfferManager>()->SetPlayerStateResponse(FromJsonText<PlayerStateResponse>(state));
    }
    const OfferPtr bare = Service<OfferManager>()->GetOffers().front();
    EXPECT_EQ(bare->offerId, "bare");
    EXPECT_EQ(bare->iapId, "");
    EXPECT_FALSE(bare->IsFree() || bare->HasPlacement({OfferPlacement::Lobby}));
}

TEST_F(OfferManagerTest, AFreeTierWithoutAProductShowsNoItemsAndAPaidOneIsLeftOut) {
    // Of the three tiers, the free one stays without a known product and the paid one with an
    // unknown product is dropped, which leaves two cards.
    m_driver.ServerControl(
        {"seasonal-offer", "offerItemsConfigurations",
         R"([{"iapId": "unknown", "isFree": true}, {"iapId": "unknown"}, {"iapId": "season_tier_3"}])"});
    Run("map-at 37\ntap OfferButton\nwait OfferPopupSeasonal\nexpect-shown Card 2\nexpect-text Card/Buy Free");
    Run("expect-gone OfferFreeTierCard/Card/Highlight\nexpect-gone OfferFreeTierCard/Card/Items/Item");
}

TEST_F(OfferManagerTest, AnAdThatCannotBeShownDoesNotCountAsVisible) {
    Run("to-map");
    const Ref<SkerryAds> ads = Service<SkerryServices>()->SkerryAds();
    // The order matters: visibility is asked after the refused attempt, which must not have left
    // an ad marked as showing.
    EXPECT_FALSE(ads->ShowAds(SkerryAds::PlacementCrossPromo));
    EXPECT_FALSE(ads->IsAnyAdVisible());
}

} // namespace
