/*
 * Decides which offers are on sale and for how long, and keeps the record in m_data. Triggers such
 * as game start or a lost hard level raise a count per offer, and CheckTriggers activates an offer
 * whose count is reached; activation sets its sale period and the cooldown after it. A sale ends
 * by expiry, withdrawal or purchase. Seasonal offers come with the player state, the others from
 * the configuration. Methods that read m_data without a check need Initialize to have run.
 */
#include "meta/offers/OfferManager.h"

#include <algorithm>

#include "backend/operations/ClientOperationManager.h"
#include "backend/operations/EventOperations.h"
#include "backend/profile/CoreProgressBase.h"
#include "backend/responses/PlayerStateResponse.h"
#include "core/events/records/LevelEvents.h"
#include "core/events/records/ShopEvents.h"
#include "core/services/IUserPrefs.h"
#include "core/util/collections/EnumExt.h"
#include "core/util/logging/Debug.h"
#include "core/util/text/StringUtils.h"
#include "economy/config/ShopConfig.h"
#include "economy/inventory/Inventory.h"
#include "engine/async/Streams.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Time.h"
#include "level/flow/GameState.h"
#include "level/model/CoreLevel.h"
#include "meta/offers/OfferConfig.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/mailbox/InternalMailbox.h"
#include "services/mailbox/Messages.h"
#include "ui/localization/ILocalizer.h"

namespace {

constexpr const char* ANALYTICS_ACTION_ACTIVATED = "new_offer";
constexpr const char* ANALYTICS_ACTION_PURCHASED = "offer_purchase";
constexpr const char* ANALYTICS_ACTION_MISSED = "offer_missed";
constexpr const char* ANALYTICS_ACTION_PURCHASE_AFTER_MISSED = "offer_purchase_after_expiration";
constexpr const char* COOLDOWN_TYPE_NONE = "";
constexpr const char* COOLDOWN_TYPE_DEFAULT = "cooldown";
constexpr const char* COOLDOWN_TYPE_PURCHASED = "cooldown_bought";

bool IsHardLevel(const Event_OnLevelLoaded& loaded) {
    // SLT levels never count as hard, whatever their tag, and neither does a load without a
    // CoreLevel.
    if (loaded.levelType == LevelType::SLT || !loaded.CoreLevel()) return false;
    const LevelDifficultyTag tag = loaded.CoreLevel()->LevelDifficultyTag();
    return tag == LevelDifficultyTag::Hard || tag == LevelDifficultyTag::Extreme;
}

DateTime OpeningEnd(const SeasonalOfferEvent& event) {
    return DateTime::FromUnixMilliseconds(event.Start).AddSeconds(event.GracePeriodStartSeconds);
}

} // namespace

DESCRIBE(OfferManager) {
    INJECTS(m_offerConfig, m_userPrefs, m_clientOperationManager, m_inventory);
    INJECTS(m_shopConfig, m_progress, m_mailbox, m_localizer);
    STATE(m_activeOffers, m_pendingPurchases);
}

void OfferManager::Init(InitCallback onInitDone) {
    // The offers are looked up in the app configuration, so setup waits until it has loaded, and
    // onInitDone is called after Initialize.
    m_offerConfig->AppConfigLoaded().WhereTrue().First().Subscribe(m_disposables, [this, onInitDone] {
        Initialize();
        onInitDone(GetTypeInfo());
    });
}

void OfferManager::Initialize() {
    if (!m_data) m_data.emplace(m_userPrefs);
    m_data->Load();
    // The saved list may hold offers whose sale ended while the game was closed; the first
    // CheckExpiredOffers reports those as missed.
    m_activeOffers = m_data->GetActivatedOffers();
    m_pendingPurchases = m_data->GetPendingOfferPurchases();

    Streams::Interval(Seconds(1)).Subscribe(m_disposables, [this] { CheckExpiredOffers(); });
    WatchLevels();
    WatchPurchases();
    m_initialized = true;
}

void OfferManager::WatchLevels() {
    // Each game over is paired with the last level loaded, so it counts by that level's
    // difficulty; before a level has loaded nothing comes through.
    EventManager::AsObservable<Event_GameStateChanged>()
        .Filter([](const Event_GameStateChanged& change) { return change.newState == GameState::GameOver; })
        .WithLatestFrom(EventManager::AsObservable<Event_OnLevelLoaded>(),
                        [](const auto&, const Event_OnLevelLoaded& loaded) { return IsHardLevel(loaded); })
        .WhereTrue()
        .Subscribe(m_disposables, [this] { CheckTriggers(OfferTrigger::FailHardExtremeLevel); });

    const Observable<> won = EventManager::AsObservable(SimpleEvent::LevelCompleted);
    won.Subscribe(m_disposables, [this] { WithdrawFailOffer(); });
    won.Merge(EventManager::AsObservable(SimpleEvent::LevelFailed)).Subscribe(m_disposables, [this] {
        CheckSeasonalOfferPopupOpen(SeasonalOfferPopup::AfterFirstLevel);
    });

    // Turns changes of progress items into pairs of saga levels. Starting at 41, a win gives 41
    // and 42, and 41 is passed on as the level left; a change that leaves the level at 41 is
    // dropped.
    EventManager::AsObservable<Event_InventoryItemChanged>()
        .Filter([](const Event_InventoryItemChanged& change) { return change.itemType == ItemType::Progress; })
        .Map([this] { return m_progress->CurrentSagaLevel(); })
        .StartWith(m_progress->CurrentSagaLevel())
        .DistinctUntilChanged()
        .Pairwise()
        .Subscribe(m_disposables, [this](int previous, int) { CheckTriggersOnSagaProgress(previous); });
}

void OfferManager::WatchPurchases() {
    EventManager::AsObservable<Event_SpecialOfferBeginPurchase>().Subscribe(m_disposables, [this](const auto& event) {
        if (IsActualOffer(*GetOffer(event.offerId))) SetPurchasePending(event.offerId, true);
    });
    EventManager::AsObservable<Event_SpecialOfferPurchaseFailed>().Subscribe(m_disposables, [this](const auto& event) {
        if (IsActualOffer(*GetOffer(event.offerId))) SetPurchasePending(event.offerId, false);
    });
    EventManager::AsObservable<Event_SpecialOfferPurchased>().Subscribe(
        m_disposables, [this](const auto& event) { OnOfferPurchased(event.offerId); });
    // Once the first full inventory is in, purchases left pending by an earlier run can be matched
    // against it.
    m_inventory->InventoryReplacedAsObservable().First().Subscribe(m_disposables, [this] { CheckPendingPurchases(); });
}

// Stops the timer and the event subscriptions, which the next Init makes anew, and lets the next
// player state fire the game-start triggers again.
void OfferManager::Reset() {
    m_startTriggered = false;
    m_recoveredTiers.clear();
    m_disposables.Clear();
}

void OfferManager::Dispose() {
    m_offerDataUpdatedSubject.Complete();
    m_disposables.Dispose();
}

void OfferManager::Tick() {
    // The list is emptied before the loop, so each recovered purchase is completed once.
    // SaveIfChanged comes last to catch what these purchases changed.
    for (const std::string& offerId : std::exchange(m_recoveredTiers, {})) {
        OnOfferPurchased(offerId);
    }
    SaveIfChanged();
}

void OfferManager::SaveIfChanged() {
    if (m_data && m_data->NeedsSave()) m_data->Save(Now());
}

void OfferManager::SetPlayerStateResponse(const PlayerStateResponse& response) {
    // The new seasonal offers must be in place before the triggers look at them, and the triggers
    // come before the popup check so that an offer activated now can open at once.
    TakeSeasonalOffers(response);
    // Without m_data the exchange is not reached, so a player state that arrives before Initialize
    // does not use up the game start; the next one fires it.
    if (m_data && !std::exchange(m_startTriggered, true)) {
        CheckTriggers(OfferTrigger::GameStart);
        CheckSeasonalOfferPopupOpen(SeasonalOfferPopup::GameStart);
    }
    if (m_localizer->IsAsian()) PrepareSeasonalTitles();
    m_offerDataUpdatedSubject.Emit();
}

// Replaces the whole list, so pointers from FindSeasonalOffer are invalid after this. An id that
// the configuration already uses is refused, because GetOffer looks there first and would return
// the configured offer in its place.
void OfferManager::TakeSeasonalOffers(const PlayerStateResponse& response) {
    m_seasonalOffers.clear();
    for (const std::shared_ptr<SeasonalOfferEvent>& event : response.SeasonalOfferEvents) {
        if (m_offerConfig->Data().Offers.Contains(event->EventId)) {
            Debug::LogErrorFormat("Cannot add offer with id '{0}', an offer with same id already exists",
                                  event->EventId);
        } else if (!event->IsSoldOut()) {
            m_seasonalOffers.push_back(*event);
        }
    }
}

void OfferManager::PrepareSeasonalTitles() {
    std::string titles;
    for (const SeasonalOfferEvent& event : m_seasonalOffers) {
        if (!event.HasConfiguration()) continue;
        titles += event.configuration->CheckIfLanguageExists(m_localizer->CurrentLocale()).value_or("");
    }
    if (!titles.empty()) m_localizer->EnsureFontAtlas(titles).Subscribe(m_disposables, [] {});
}

DateTime OfferManager::Now() const {
    return DateTime::FromUnixMilliseconds(m_clientOperationManager->ServerUTCTime());
}

std::vector<OfferPtr> OfferManager::GetOffers() const {
    std::vector<OfferPtr> offers;
    for (const SeasonalOfferEvent& event : m_seasonalOffers) {
        if (event.RunsAt(m_clientOperationManager->ServerUTCTime())) offers.push_back(event.ToOffer());
    }
    for (const auto& [offerId, offer] : m_offerConfig->Data().Offers) {
        if (offer) offers.push_back(offer);
    }
    return offers;
}

// Seasonal offers, and those since dropped from the configuration, come from the cache, which
// ActivateOffer fills. The result is not null: an unknown id logs an error and gives a blank
// offer.
OfferPtr OfferManager::GetOffer(const std::string& offerId) const {
    if (OfferPtr configured = m_offerConfig->Data().Offers.GetOr(offerId)) return configured;
    if (OfferPtr cached = m_data->GetOfferFromCache(offerId)) return cached;
    Debug::LogErrorFormat("No offer '{0}' found from config data or from cache, this should never happen!", offerId);
    return std::make_shared<Offer>();
}

// An offer counts when its sale period holds now and no cooldown does. The best comes first, so
// GetActiveOffer takes the front.
std::vector<OfferPtr> OfferManager::GetActiveOffers(const OfferPlacements& placements) const {
    if (!m_data) return {};
    std::vector<OfferPtr> offers;
    for (const std::string& offerId : m_data->GetActivatedOffers()) {
        const OfferPtr offer = GetOffer(offerId);
        if (offer->HasPlacement(placements) && IsActive(offerId) && !HasCooldown(*offer)) offers.push_back(offer);
    }
    return Ranked(std::move(offers));
}

OfferPtr OfferManager::GetActiveOffer(const OfferPlacements& placements) const {
    const std::vector<OfferPtr> offers = GetActiveOffers(placements);
    return offers.empty() ? nullptr : offers.front();
}

bool OfferManager::TryGetActiveOffer(const OfferPlacements& placements, OfferPtr& offer) const {
    offer = GetActiveOffer(placements);
    return offer != nullptr;
}

DateTime OfferManager::GetOfferEndTime(const Offer& offer) const {
    return m_data->GetOfferPeriod(offer.offerId).endTime;
}

TimeSpan OfferManager::GetTimeLeft(const Offer& offer) const {
    return GetOfferEndTime(offer) - DateTime::FromUnixMilliseconds(Time::UtcMilliseconds());
}

bool OfferManager::IsValidOffer(const Offer& offer) const {
    return m_shopConfig->Data().FindProduct(offer.iapId) != nullptr;
}

// Valid means that the shop knows the product; actual means that it is also marked there as an
// offer.
bool OfferManager::IsActualOffer(const Offer& offer) const {
    const ShopProduct* product = m_shopConfig->Data().FindProduct(offer.iapId);
    return product && product->offer;
}

const SeasonalOfferEvent* OfferManager::FindSeasonalOffer(const std::string& eventId) const {
    const auto found = std::ranges::find(m_seasonalOffers, eventId, &SeasonalOfferEvent::EventId);
    return found == m_seasonalOffers.end() ? nullptr : &*found;
}

const SeasonalOfferEvent* OfferManager::GetOngoingSeasonalOffer(const std::string& offerId) const {
    const SeasonalOfferEvent* event = FindSeasonalOffer(offerId);
    const bool isOngoing = event && LevelRequirementsMet(event->RequiredSagaLevel) &&
                           event->RunsAt(m_clientOperationManager->ServerUTCTime());
    return isOngoing ? event : nullptr;
}

// Unlike GetOngoingSeasonalOffer, this asks for a sale period and not whether the event itself
// runs: an offer that was not yet triggered can be ongoing without being active.
const SeasonalOfferEvent* OfferManager::GetActiveOngoingSeasonalOffer(const std::string& offerId,
                                                                      const OfferPlacements& placements) const {
    const SeasonalOfferEvent* event = FindSeasonalOffer(offerId);
    const bool isOnSale =
        event && m_data && event->HasPlacement(placements) && IsActive(offerId) && !HasCooldown(*event->ToOffer());
    return isOnSale ? event : nullptr;
}

bool OfferManager::IsActive(const std::string& offerId) const {
    return m_data->GetOfferPeriod(offerId).Contains(Now());
}

bool OfferManager::HasActiveOffer(OfferTrigger trigger) const {
    return std::ranges::any_of(m_data->GetActivatedOffers(), [&](const std::string& offerId) {
        return GetOffer(offerId)->triggerType == trigger && IsActive(offerId);
    });
}

bool OfferManager::HasCooldown(const Offer& offer) const {
    // An offer rests on its own account and also after another offer with the same trigger;
    // overrideCooldown lifts the second rest, not the first.
    return m_data->GetCooldownPeriod(offer.offerId).Contains(Now()) ||
           (!offer.overrideCooldown && m_data->GetCooldownPeriod(offer.triggerType).Contains(Now()));
}

bool OfferManager::LevelRequirementsMet(int minimumLevel) const {
    // A minimum level of 20 must have been won: it is met from saga level 21.
    return minimumLevel < m_progress->CurrentSagaLevel();
}

// The configured offers keep out of the way while any seasonal offer is opening.
bool OfferManager::IsInGracePeriod(const Offer& offer) const {
    const DateTime now = Now();
    if (offer.OfferSource() == OfferSource::Configuration) {
        return std::ranges::any_of(m_seasonalOffers, [now](const SeasonalOfferEvent& event) {
            return DateTime::FromUnixMilliseconds(event.Start) < now && now < OpeningEnd(event);
        });
    }
    const SeasonalOfferEvent* event = FindSeasonalOffer(offer.offerId);
    if (!event) return false;
    const DateTime end = DateTime::FromUnixMilliseconds(event->End);
    // A seasonal offer is held back near both ends of its event. With an end at 12:00 and
    // GracePeriodEndSeconds of 600, the closing part runs from just after 11:50 until 12:00.
    return now < OpeningEnd(*event) || (end.AddSeconds(-event->GracePeriodEndSeconds) < now && now < end);
}

// By priority, then by place in the configuration. An offer without such a place ties with all of its priority, so this
// is no strict weak order, and a library sort must not be given it.
int OfferManager::SortOffers(const Offer& first, const Offer& second) const {
    if (first.offerPriority != second.offerPriority) return first.offerPriority < second.offerPriority ? -1 : 1;
    const auto placeOf = [this](const Offer& offer) {
        return EnumExt::FindIndex(m_offerConfig->Data().Offers,
                                  [&offer](const auto& entry) { return entry.first == offer.offerId; });
    };
    // With A at place 0, C at place 3 and B without a place, A ties with B and B with C, yet A
    // comes before C by 0 - 3 = -3.
    return placeOf(first) < 0 || placeOf(second) < 0 ? 0 : placeOf(first) - placeOf(second);
}

std::vector<OfferPtr> OfferManager::Ranked(std::vector<OfferPtr> offers) const {
    const auto compare = [this](const OfferPtr& first, const OfferPtr& second) { return SortOffers(*first, *second); };
    return EnumExt::LazySort(std::move(offers), compare).ToList();
}

// Counts one occurrence of the trigger for the offers that could start now, best first. With a
// leftLevel, just the offers whose minimum level is that level take part.
void OfferManager::CheckTriggers(OfferTrigger trigger, std::optional<int> leftLevel) {
    std::vector<OfferPtr> candidates = GetOffers();
    std::erase_if(candidates, [trigger](const OfferPtr& offer) { return offer->triggerType != trigger; });

    for (const OfferPtr& offer : Ranked(std::move(candidates))) {
        if (HasCooldown(*offer) || IsActive(offer->offerId)) continue;
        if (leftLevel && offer->minimumLevel != *leftLevel) continue;
        if (!LevelRequirementsMet(offer->minimumLevel) || IsInGracePeriod(*offer)) continue;
        // The count goes up first, so it also grows while another offer of this trigger is active.
        // With a triggerValue of 3 the third occurrence can activate the offer; if another was
        // active then, the fourth can.
        if (m_data->IncrementTriggerCount(offer->offerId) >= offer->triggerValue && !HasActiveOffer(trigger)) {
            ActivateOffer(offer);
        }
    }
}

void OfferManager::ActivateOffer(const OfferPtr& offer) {
    const DateTime start = Now();
    DateTime end = start.AddSeconds(offer->durationSeconds);
    if (offer->OfferSource() == OfferSource::LiveOps) {
        const SeasonalOfferEvent* event = FindSeasonalOffer(offer->offerId);
        if (!event) return;
        // A seasonal sale cannot outlast its event: a duration of 7200 seconds with 1800 left of
        // the event gives 1800.
        end = std::min(end, DateTime::FromUnixMilliseconds(event->End));
    }

    // Keeps the offer available to GetOffer when a later player state or configuration no longer
    // has it.
    m_data->CacheOffer(offer);
    m_data->SetOfferPeriod(offer->offerId, {start, end});
    // The cooldown starts at the end of the sale; if it started now, HasCooldown would hide the
    // offer while it is on sale.
    StartCooldown(*offer, end, offer->cooldownSeconds);
    m_data->ResetTriggerCount(offer->offerId);
    if (std::ranges::count(m_activeOffers, offer->offerId) == 0) m_activeOffers.push_back(offer->offerId);
    SendAnalytics(*offer, ANALYTICS_ACTION_ACTIVATED, COOLDOWN_TYPE_NONE);
}

void OfferManager::StartCooldown(const Offer& offer, DateTime start, int seconds) {
    const OfferManagerData::Period rest{start, start.AddSeconds(seconds)};
    m_data->SetCooldownPeriod(offer.offerId, rest);
    m_data->SetCooldownPeriod(offer.triggerType, rest);
}

void OfferManager::WithdrawFailOffer() {
    const OfferPtr offer = GetActiveOffer({OfferPlacement::Lobby, OfferPlacement::LevelFail});
    if (offer && offer->triggerType == OfferTrigger::FailHardExtremeLevel) CancelOffer(offer);
}

void OfferManager::CancelOffer(const OfferPtr& offer) {
    m_data->CacheOffer(offer);
    m_data->ClearOfferPeriod(offer->offerId);
    StartCooldown(*offer, Now(), offer->cooldownSeconds);
    std::erase(m_activeOffers, offer->offerId);
    SendAnalytics(*offer, ANALYTICS_ACTION_MISSED, COOLDOWN_TYPE_DEFAULT);
}

void OfferManager::CheckExpiredOffers() {
    // Loops over a copy because expired ids are erased from the list on the way. Erasing also
    // means that an expiry is reported once.
    for (const std::string& offerId : std::vector(m_activeOffers)) {
        if (IsActive(offerId)) continue;
        SendAnalytics(*GetOffer(offerId), ANALYTICS_ACTION_MISSED, COOLDOWN_TYPE_DEFAULT);
        m_data->Save(Now());
        std::erase(m_activeOffers, offerId);
    }
}

void OfferManager::SetPurchasePending(const std::string& offerId, bool pending) {
    // Skips the write when the list already agrees, which also keeps an id from being listed
    // twice.
    if ((std::ranges::count(m_pendingPurchases, offerId) > 0) == pending) return;
    if (pending) {
        m_pendingPurchases.push_back(offerId);
    } else {
        std::erase(m_pendingPurchases, offerId);
    }
    m_data->SetPendingOfferPurchases(m_pendingPurchases);
}

void OfferManager::OnOfferPurchased(const std::string& offerId) {
    const OfferPtr offer = GetOffer(offerId);
    SetPurchasePending(offerId, false);
    // Reported before the period is cleared below, because IsActive decides between a purchase in
    // time and a late one.
    SendAnalytics(*offer, IsActive(offerId) ? ANALYTICS_ACTION_PURCHASED : ANALYTICS_ACTION_PURCHASE_AFTER_MISSED,
                  COOLDOWN_TYPE_PURCHASED);

    // A running seasonal event keeps its sale period here; IncreaseSeasonalOfferEventRewardTier
    // clears it when the last tier is sold. Other offers stop selling at once and rest for
    // cooldownSecondsBought.
    if (const SeasonalOfferEvent* event = GetOngoingSeasonalOffer(offerId)) {
        m_clientOperationManager->Apply<ClientOperations::SeasonalOfferEventProgress>(offerId, event->CurrentTier());
    } else {
        m_data->ClearOfferPeriod(offerId);
        StartCooldown(*offer, Now(), offer->cooldownSecondsBought);
    }
    // Keeps CheckExpiredOffers from reporting a bought offer as missed.
    std::erase(m_activeOffers, offerId);
}

// Purchases that were paid for while the game was closing. The others stay in the store, to be looked for next time.
void OfferManager::CheckPendingPurchases() {
    const std::vector<InventoryItemBundle> bought = m_inventory->GetBundles(BundleSourceType::IAP);
    for (const std::string& offerId : std::vector(m_pendingPurchases)) {
        const OfferPtr offer = GetOffer(offerId);
        if (std::ranges::count(bought, offer->iapId, &InventoryItemBundle::SourceData) == 0) continue;
        if (offer->OfferSource() == OfferSource::LiveOps) {
            // Left for the next Tick, outside the inventory's callback.
            m_recoveredTiers.push_back(offerId);
        } else {
            OnOfferPurchased(offerId);
        }
    }
    m_pendingPurchases = m_recoveredTiers;
}

void OfferManager::IncreaseSeasonalOfferEventRewardTier(const std::string& eventId) {
    const auto event = std::ranges::find(m_seasonalOffers, eventId, &SeasonalOfferEvent::EventId);
    if (event == m_seasonalOffers.end()) return;

    // The tier is marked as bought first, so that IsSoldOut and ToOffer below speak of the state
    // after the purchase.
    event->SetLastBoughtTier(event->CurrentTier());
    if (event->IsSoldOut()) {
        m_data->ResetTriggerCount(eventId);
        m_data->ClearOfferPeriod(eventId);
        StartCooldown(*event->ToOffer(), Now(), event->CooldownSecondsBought);
    } else {
        // GetOffer reads seasonal offers from the cache, which would otherwise keep the offer as
        // it was before this purchase.
        m_data->CacheOffer(event->ToOffer());
    }
    m_offerDataUpdatedSubject.Emit();
}

// An offer's popup opens once, and once more when its sale is about to end.
void OfferManager::CheckSeasonalOfferPopupOpen(SeasonalOfferPopup kind) {
    const std::vector<OfferPtr> offers = GetActiveOffers({OfferPlacement::Lobby});
    // The offers are ranked, so this is the best seasonal one in the lobby; if its popup kind
    // differs, lower ones are not tried.
    const auto seasonal = std::ranges::find(offers, OfferSource::LiveOps, &Offer::OfferSource);
    const SeasonalOfferEvent* event = seasonal == offers.end() ? nullptr : FindSeasonalOffer((*seasonal)->offerId);
    if (!event || event->Popup != kind) return;

    const std::string& offerId = event->EventId;
    // With a sale that ends at 18:00 and ExpirationPopupSeconds of 3600, the popup after 17:00 is
    // the expiration one. Each of the two remembers the last offer shown, so the same offer does
    // not open twice in a row.
    if (Now() > GetOfferEndTime(**seasonal).AddSeconds(-event->ExpirationPopupSeconds)) {
        if (m_data->GetLastDisplayedExpirationOfferPopup() == offerId) return;
        m_data->SetLastDisplayedExpirationOfferPopup(offerId);
    } else {
        if (m_data->GetLastDisplayedOfferPopup() == offerId) return;
        m_data->SetLastDisplayedOfferPopup(offerId);
    }
    m_mailbox->Post<SeasonalOfferMessage>(offerId);
}

void OfferManager::SendAnalytics(const Offer& offer, const char* action, const char* cooldownType) const {
    if (!IsValidOffer(offer)) return;

    std::vector<std::string> placements;
    for (const OfferPlacement placement : offer.placements) {
        placements.push_back(StringUtils::PascalCaseToSnakeCase(EnumName(placement)));
    }
    // An expired offer has negative time left, which is sent as 0.
    const auto secondsLeft = static_cast<std::int64_t>(std::max(0.0, GetTimeLeft(offer).TotalSeconds()));
    AnalyticsParameters parameters{
        {"action", action},
        {"type_cooldown", cooldownType},
        {"highlighted_item", offer.highlightedItem},
        {"offer_placement", StringUtils::Join(" ", placements)},
        {"duration_seconds", std::to_string(secondsLeft)},
        {"offer_type", offer.offerId},
    };
    if (offer.OfferSource() == OfferSource::LiveOps) {
        // An offer whose source is LiveOps may still be a plain Offer; that is logged as an error,
        // and the event goes out without the seasonal ids.
        if (const auto* seasonal = dynamic_cast<const SeasonalOfferConfig*>(&offer)) {
            parameters.Set("offer_type", seasonal->seasonalOfferId);
            parameters.Set("sub_id", seasonal->SubIdText());
            parameters.Set("offer_ordinal", seasonal->OrdinalText());
        } else {
            Debug::LogError("Expected OfferConfig to be type of " + TypeOf<SeasonalOfferConfig>().Name() +
                            "', but it was of type '" + TypeOf<Offer>().Name() + "'");
        }
    }
    AnalyticsManager::SendAnalyticEvent("offer", std::move(parameters));
}
