#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/operations/IPlayerStateRequester.h"
#include "backend/operations/ISeasonalOfferTiers.h"
#include "backend/responses/SeasonalOfferEvent.h"
#include "core/services/IInitializable.h"
#include "engine/async/Subject.h"
#include "engine/inject/Inject.h"
#include "engine/inject/ServiceHooks.h"
#include "meta/offers/OfferManagerData.h"
#include "services/payments/IOfferClock.h"

class ClientOperationManager;
class CoreProgressBase;
class ILocalizer;
class InternalMailbox;
class Inventory;
class OfferConfig;
class ShopConfig;

// Decides which special offers are on sale, of the configured ones and the server's seasonal ones.
//
// An offer counts the occurrences of its trigger, and is then active for its sale period; one offer runs for each
// trigger at a time. When it has expired, been withdrawn or been bought, the offer and its trigger both rest. All of
// this goes by the server's clock.
class OfferManager : public Object,
                     public IInitializable,
                     public IDisposable,
                     public ITickable,
                     public IPlayerStateRequester,
                     public IOfferClock,
                     public ISeasonalOfferTiers {
    DESCRIBED(OfferManager, Object)

public:
    bool IsInit() const override { return m_initialized; }
    // Waits for the app configuration.
    void Init(InitCallback onInitDone) override;
    void BeforeReset() override { SaveIfChanged(); }
    void Reset() override;
    void Dispose() override;
    void Tick() override;
    void SetPlayerStateResponse(const PlayerStateResponse& response) override;

    // Ticks after each player state, and when a seasonal tier has been bought.
    Observable<> OfferDataUpdatedObservable() const { return m_offerDataUpdatedSubject; }

    // The running seasonal offers, then the configured ones.
    std::vector<OfferPtr> GetOffers() const;
    // Those on sale at any of the placements, best first.
    std::vector<OfferPtr> GetActiveOffers(const OfferPlacements& placements) const;
    // Null when there is none.
    OfferPtr GetActiveOffer(const OfferPlacements& placements) const;
    // The same, and whether there is one.
    bool TryGetActiveOffer(const OfferPlacements& placements, OfferPtr& offer) const;
    DateTime GetOfferEndTime(const Offer& offer) const;
    // By the device's clock; negative once the sale is over.
    TimeSpan GetTimeLeft(const Offer& offer) const override;

    // Whether the shop has its product, and whether that is also marked as one for offers.
    bool IsValidOffer(const Offer& offer) const;
    bool IsActualOffer(const Offer& offer) const;

    // These two are good until the next player state. The first is on date and within the player's reach; the second
    // is on sale at one of the placements.
    const SeasonalOfferEvent* GetOngoingSeasonalOffer(const std::string& offerId) const;
    const SeasonalOfferEvent* GetActiveOngoingSeasonalOffer(const std::string& offerId,
                                                            const OfferPlacements& placements) const;
    void IncreaseSeasonalOfferEventRewardTier(const std::string& eventId) override;

private:
    void Initialize();
    void WatchLevels();
    void WatchPurchases();

    DateTime Now() const;
    OfferPtr GetOffer(const std::string& offerId) const;
    const SeasonalOfferEvent* FindSeasonalOffer(const std::string& eventId) const;
    bool IsActive(const std::string& offerId) const;
    bool HasActiveOffer(OfferTrigger trigger) const;
    bool HasCooldown(const Offer& offer) const;
    bool LevelRequirementsMet(int minimumLevel) const;
    bool IsInGracePeriod(const Offer& offer) const;
    int SortOffers(const Offer& first, const Offer& second) const;
    std::vector<OfferPtr> Ranked(std::vector<OfferPtr> offers) const;

    // With `leftLevel`, only for the offers whose minimum level that is.
    void CheckTriggers(OfferTrigger trigger, std::optional<int> leftLevel = {});
    void CheckTriggersOnSagaProgress(int leftLevel) { CheckTriggers(OfferTrigger::GameStart, leftLevel); }
    void ActivateOffer(const OfferPtr& offer);
    void StartCooldown(const Offer& offer, DateTime start, int seconds);
    void WithdrawFailOffer();
    void CancelOffer(const OfferPtr& offer);
    void CheckExpiredOffers();

    void SetPurchasePending(const std::string& offerId, bool pending);
    void OnOfferPurchased(const std::string& offerId);
    void CheckPendingPurchases();

    void TakeSeasonalOffers(const PlayerStateResponse& response);
    void PrepareSeasonalTitles();
    void CheckSeasonalOfferPopupOpen(SeasonalOfferPopup kind);
    void SaveIfChanged();
    void SendAnalytics(const Offer& offer, const char* action, const char* cooldownType) const;

    Inject<OfferConfig> m_offerConfig;
    Inject<IUserPrefs> m_userPrefs;
    Inject<ClientOperationManager> m_clientOperationManager;
    Inject<Inventory> m_inventory;
    Inject<ShopConfig> m_shopConfig;
    Inject<CoreProgressBase> m_progress;
    Inject<InternalMailbox> m_mailbox;
    Inject<ILocalizer> m_localizer;

    // The offers that are reported as missed when their sale ends.
    std::vector<std::string> m_activeOffers;
    std::vector<SeasonalOfferEvent> m_seasonalOffers;
    // Begun, and neither confirmed nor failed.
    std::vector<std::string> m_pendingPurchases;
    // Paid seasonal tiers found after a restart. They wait until the player state has brought their events.
    std::vector<std::string> m_recoveredTiers;
    SubscriptionBag m_disposables;
    Subject<> m_offerDataUpdatedSubject;
    std::optional<OfferManagerData> m_data;
    bool m_initialized = false;
    bool m_startTriggered = false;
};
