#pragma once

#include <cstdint>

#include "backend/responses/EventType.h"
#include "config/parameters/Offer.h"

// When a seasonal offer's popup opens by itself.
enum class SeasonalOfferPopup { NoPopup, GameStart, AfterFirstLevel };
ENUM_NAMES(SeasonalOfferPopup, NoPopup, GameStart, AfterFirstLevel)

// One tier of a seasonal offer.
struct SubOffer {
    DESCRIBED(SubOffer)

    std::string OfferId;
    std::string IapId;
    int DiscountPercentage = 0;
    std::string HighlightedItem;
    bool IsFree = false;
};

struct SeasonalOfferProgress {
    DESCRIBED(SeasonalOfferProgress)

    std::string Type = "SeasonalOfferEvent";
    std::string EventId;
    int GroupId = 0;
    int Score = 0;
    std::int64_t ScoreTime = 0;
    // The last tier bought.
    int OfferItemsTierId = 0;
};

// A seasonal offer as the offer machinery sees it: an offer for the tier that is on sale.
struct SeasonalOfferConfig : Offer {
    DESCRIBED(SeasonalOfferConfig, Offer)

    ::OfferSource OfferSource() const override { return OfferSource::LiveOps; }
    bool IsFree() const override { return GetCurrentSubOffer() && GetCurrentSubOffer()->IsFree; }
    // Null past the last tier.
    const SubOffer* GetCurrentSubOffer() const;
    // The tier on sale, as the analytics name and number it.
    std::string SubIdText() const { return GetCurrentSubOffer() ? GetCurrentSubOffer()->OfferId : "NULL"; }
    std::string OrdinalText() const { return std::to_string(currentSubOffer + 1); }

    std::string seasonalOfferId;
    int currentSubOffer = 0;
    std::vector<SubOffer> subOffers;
};

// A live event that sells a ladder of tiers in order, as the player state carries it. Times are milliseconds since
// 1970, by the server's clock.
struct SeasonalOfferEvent {
    DESCRIBED(SeasonalOfferEvent)
    using SeasonalOfferConfig = ::SeasonalOfferConfig;

    bool HasConfiguration() const { return configuration && !configuration->offerTitleEn.empty(); }
    bool HasPlacement(const OfferPlacements& wanted) const { return SharesPlacement(Placements, wanted); }
    bool RunsAt(std::int64_t time) const { return Start < time && time < End; }

    // Null outside the ladder.
    const SubOffer* TierAt(int index) const;
    // The index of the tier on sale.
    int CurrentTier() const { return Progress ? Progress->OfferItemsTierId + 1 : 0; }
    bool IsSoldOut() const { return Progress && CurrentTier() >= std::ssize(OfferItemConfigurations); }
    void SetLastBoughtTier(int index);

    // A new record, for the present progress. Its offer id is the event's id.
    std::shared_ptr<SeasonalOfferConfig> ToOffer() const;

    std::string EventId;
    EventType Type = EventType::SEASONAL_OFFER;
    std::int64_t Start = 0;
    std::int64_t End = 0;
    std::string OfferId;
    OfferPlacements Placements;
    OfferTrigger TriggerType = OfferTrigger::GameStart;
    int TriggerValue = 0;
    std::string OfferTitleLocalization;
    std::string AssetTag;
    // It is not activated this soon after its start, nor this close to its end.
    int GracePeriodStartSeconds = 0;
    int GracePeriodEndSeconds = 0;
    int DurationSeconds = 0;
    bool ShowDuration = false;
    int RequiredSagaLevel = 0;
    int CooldownSeconds = 0;
    int CooldownSecondsBought = 0;
    int OfferPriority = 0;
    bool OverrideCooldown = false;
    SeasonalOfferPopup Popup = SeasonalOfferPopup::NoPopup;
    // This long before a sale ends, the popup may open a second time.
    int ExpirationPopupSeconds = 0;
    std::vector<SubOffer> OfferItemConfigurations;
    // None before the first purchase.
    std::optional<SeasonalOfferProgress> Progress;
    std::optional<OfferTitles> configuration;
};
