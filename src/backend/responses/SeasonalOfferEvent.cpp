/*
 * Reads a seasonal offer event and turns it into an offer for the tier on sale. Progress decides
 * which tier that is: the first when there is none, otherwise the one after the last bought.
 * SetLastBoughtTier moves the sale on, and ToOffer copies the event's settings and tiers into a
 * new record. That record does not follow later purchases, so ToOffer has to be called again after
 * one.
 */
#include "backend/responses/SeasonalOfferEvent.h"

#include "engine/reflect/Describe.h"

namespace {

// The lookup that the event and the offer share. With three tiers, indices 0 to 2 give a tier,
// while -1 and 3 give null. The result points into the vector, so it must not be kept once the
// vector changes or goes away.
const SubOffer* TierOf(const std::vector<SubOffer>& tiers, int index) {
    return index >= 0 && index < std::ssize(tiers) ? &tiers[index] : nullptr;
}

} // namespace

DESCRIBE(SubOffer) {
    type.Field("offerId", &SubOffer::OfferId);
    type.Field("iapId", &SubOffer::IapId);
    type.Field("discountPercentage", &SubOffer::DiscountPercentage);
    type.Field("highlightedItem", &SubOffer::HighlightedItem);
    type.Field("isFree", &SubOffer::IsFree);
}

DESCRIBE(SeasonalOfferProgress) {
    type.Field("type", &SeasonalOfferProgress::Type);
    type.Field("eventId", &SeasonalOfferProgress::EventId);
    type.Field("groupId", &SeasonalOfferProgress::GroupId);
    type.Field("score", &SeasonalOfferProgress::Score);
    type.Field("scoreTime", &SeasonalOfferProgress::ScoreTime);
    type.Field("offerItemsTierId", &SeasonalOfferProgress::OfferItemsTierId);
}

DESCRIBE(SeasonalOfferConfig) {
    FIELDS(seasonalOfferId, currentSubOffer, subOffers);
}

DESCRIBE(SeasonalOfferEvent) {
    type.Field("eventId", &SeasonalOfferEvent::EventId);
    type.Field("type", &SeasonalOfferEvent::Type);
    type.Field("start", &SeasonalOfferEvent::Start);
    type.Field("end", &SeasonalOfferEvent::End);
    type.Field("offerId", &SeasonalOfferEvent::OfferId);
    type.Field("placements", &SeasonalOfferEvent::Placements);
    type.Field("triggerType", &SeasonalOfferEvent::TriggerType);
    type.Field("triggerValue", &SeasonalOfferEvent::TriggerValue);
    type.Field("offerTitleLocalization", &SeasonalOfferEvent::OfferTitleLocalization);
    type.Field("assetTag", &SeasonalOfferEvent::AssetTag);
    type.Field("gracePeriodStartSeconds", &SeasonalOfferEvent::GracePeriodStartSeconds);
    type.Field("gracePeriodEndSeconds", &SeasonalOfferEvent::GracePeriodEndSeconds);
    type.Field("durationSeconds", &SeasonalOfferEvent::DurationSeconds);
    type.Field("showDuration", &SeasonalOfferEvent::ShowDuration);
    type.Field("requiredSagaLevel", &SeasonalOfferEvent::RequiredSagaLevel);
    // The cooldown keys have a capital D in "coolDown", unlike the members.
    type.Field("coolDownSeconds", &SeasonalOfferEvent::CooldownSeconds);
    type.Field("coolDownSecondsBought", &SeasonalOfferEvent::CooldownSecondsBought);
    type.Field("offerPriority", &SeasonalOfferEvent::OfferPriority);
    type.Field("overrideCoolDown", &SeasonalOfferEvent::OverrideCooldown);
    type.Field("popup", &SeasonalOfferEvent::Popup);
    type.Field("expirationPopupSeconds", &SeasonalOfferEvent::ExpirationPopupSeconds);
    type.Field("offerItemsConfigurations", &SeasonalOfferEvent::OfferItemConfigurations);
    type.Field("progress", &SeasonalOfferEvent::Progress);
    FIELDS(configuration);
}

// Null once every tier is bought, as the index then equals the number of tiers.
const SubOffer* SeasonalOfferConfig::GetCurrentSubOffer() const {
    return TierOf(subOffers, currentSubOffer);
}

const SubOffer* SeasonalOfferEvent::TierAt(int index) const {
    return TierOf(OfferItemConfigurations, index);
}

// Makes the tier after `index` the one on sale: 1 puts index 2 on sale. The number is stored as
// given, so callers must pass an index from the ladder.
void SeasonalOfferEvent::SetLastBoughtTier(int index) {
    // Before the first purchase there is no progress. A new record already reads as if index 0
    // were bought, so the real index is set right after.
    if (!Progress) Progress = SeasonalOfferProgress{.EventId = EventId};
    Progress->OfferItemsTierId = index;
}

std::shared_ptr<SeasonalOfferConfig> SeasonalOfferEvent::ToOffer() const {
    auto offer = std::make_shared<SeasonalOfferConfig>();
    // The offer goes by the event's id; the event's own offer id is kept as `seasonalOfferId`.
    offer->offerId = EventId;
    offer->seasonalOfferId = OfferId;
    offer->placements = Placements;
    offer->triggerType = TriggerType;
    offer->triggerValue = TriggerValue;
    offer->offerTitleLocalization = OfferTitleLocalization;
    offer->assetTag = AssetTag;
    offer->durationSeconds = DurationSeconds;
    offer->showDuration = ShowDuration;
    offer->cooldownSeconds = CooldownSeconds;
    offer->cooldownSecondsBought = CooldownSecondsBought;
    offer->offerPriority = OfferPriority;
    offer->overrideCooldown = OverrideCooldown;
    offer->minimumLevel = RequiredSagaLevel;
    offer->configuration = configuration;
    // This index and the tiers must both be set before GetCurrentSubOffer is called below, as it
    // reads the two together.
    offer->currentSubOffer = CurrentTier();
    offer->subOffers = OfferItemConfigurations;
    // The purchase id, discount and highlighted item belong to the tier, not the event. When index
    // 2 of three tiers has been bought, the current index is 3, no tier is found and these three
    // keep the defaults of a new offer.
    if (const SubOffer* tier = offer->GetCurrentSubOffer()) {
        offer->iapId = tier->IapId;
        offer->discountPercentage = tier->DiscountPercentage;
        offer->highlightedItem = tier->HighlightedItem;
    }
    return offer;
}
