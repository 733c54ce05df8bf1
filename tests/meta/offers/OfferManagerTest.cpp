#include "meta/offers/OfferManager.h"

#include "backend/session/SkerryServices.h"
#include "services/ads/SkerryAds.h"
#include "support/GameTest.h"

namespace {

class OfferManagerTest : public GameTest {
protected:
    void AddLobbyOffer(const std::string& id, int priority, int minimumLevel) {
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
        const OfferPtr offer = Service<OfferManager>()->GetActiveOffer({OfferPlacement::Lobby});
        return offer ? offer->offerId : "nothing";
    }
};

TEST_F(OfferManagerTest, TheBestOfferOfATriggerRunsAloneAndItsRestHoldsForAll) {
    AddLobbyOffer("worse", 2, 0);
    AddLobbyOffer("better", 1, 0);
    Run("to-map");
    EXPECT_EQ(Service<OfferManager>()->GetActiveOffers({OfferPlacement::Lobby}).size(), 1u);
    EXPECT_EQ(OnSale(), "better");

    Run("skip 200\nrestart\nto-map");
    EXPECT_EQ(OnSale(), "nothing");
    Run("skip 1000\nrestart\nto-map");
    EXPECT_EQ(OnSale(), "better");
}

TEST_F(OfferManagerTest, LeavingItsMinimumLevelSetsAnOfferOff) {
    AddLobbyOffer("later", 1, 2);
    Run("to-map");
    BookWin();
    EXPECT_EQ(OnSale(), "nothing");
    BookWin();
    EXPECT_EQ(OnSale(), "later");
}

TEST_F(OfferManagerTest, AnAdThatCannotBeShownDoesNotCountAsVisible) {
    Run("to-map");
    const Ref<SkerryAds> ads = Service<SkerryServices>()->SkerryAds();
    EXPECT_FALSE(ads->ShowAds(SkerryAds::PlacementCrossPromo));
    EXPECT_FALSE(ads->IsAnyAdVisible());
}

} // namespace
