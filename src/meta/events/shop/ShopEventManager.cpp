/*
 * Runs the kiosk event on the player's side: it gathers leaves from won levels, works out what the
 * purse can buy, and sees each event from joining to its end. SetData takes the events from the
 * player state, and OnLevelCompleted adds the level's pending leaves to the current one. JoinEvent
 * schedules a reminder, which CompleteEvent or OnEndShown cancels once the event is over. The id
 * of an end that has been dealt with is kept in the user preferences, so that CompleteEvent can
 * pass over it next time. Purchases, closings and analytics all read the same Progress: its Score
 * and its list of bought indices.
 */
#include "meta/events/shop/ShopEventManager.h"

#include <algorithm>
#include <limits>

#include "backend/responses/PlayerStateResponse.h"
#include "core/events/EventManager.h"
#include "core/events/SimpleEvent.h"
#include "core/events/records/GoalEvents.h"
#include "core/events/records/LevelEvents.h"
#include "core/events/records/MapEvents.h"
#include "core/events/records/NotificationEvents.h"
#include "core/services/IUserPrefs.h"
#include "economy/rewards/RewardManager.h"
#include "economy/sprites/GenericSpriteMapping.h"
#include "engine/async/Streams.h"
#include "engine/async/Subject.h"
#include "engine/base/Format.h"
#include "engine/device/KeyValueStore.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serialize.h"
#include "level/flow/GameState.h"
#include "level/flow/tokens/IEventConfigurationManager.h"
#include "meta/events/shop/SeasonalSplash.h"
#include "meta/events/shop/ShopEventPopups.h"
#include "meta/events/skins/EventConfiguration.h"
#include "services/mailbox/InternalMailbox.h"
#include "services/mailbox/Messages.h"
#include "services/notifications/NotificationsConfig.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(ShopEventManager) {
    INJECTS(m_coreProgress, m_spriteMapping, m_notificationsConfig, m_eventConfiguration);
    STATE(m_tokens);
}

namespace {

constexpr const char* DefaultSkin = "default";

std::string SkinOf(const EventResponse& event) {
    return event.EventSkinConfiguration ? event.EventSkinConfiguration->skin : "";
}

} // namespace

// Bundles of events that are no longer listed are taken quietly: no event is known yet at this point.
void ShopEventManager::OnContextStart() {
    Super::OnContextStart();

    m_tokens.Listen(this, SHOP_EVENT_TYPE);
    ::EventManager::Connect(SimpleEvent::LevelCompleted, this, &ShopEventManager::OnLevelCompleted);

    ClaimPastEventRewards(RewardBundleType());
    ClaimPastEventRewards(PurchaseBundleType());
}

void ShopEventManager::SetData(const PlayerStateResponseBase& state) {
    SetEvents(state.SinglePlayerEvents);
    RefreshCurrentEvent();
}

// The purse is raised locally, ahead of the next SetData: a score of 40 with 6 leaves pending
// becomes 46. The pending count is left standing, because CurrentEventScore and PendingScore still
// read it; ResetPendingScore clears it.
void ShopEventManager::OnLevelCompleted() {
    const Event event = GetCurrentEvent();
    if (!event) return;

    if (m_tokens.pending > 0) m_mailbox->Post<ShopEventTokenFlowMessage>();
    event->Progress.Score += m_tokens.pending;
}

Ref<Sprite> ShopEventManager::CollectionSprite() const {
    return m_spriteMapping->GetSprite(SpriteType::ShopEventToken);
}

// RewardsPurchased holds indices into PricedRewards, so a reward counts as unbought when its index
// is not in that list. With prices 10, 30 and 50 and index 0 bought, the cheapest is 30: a score
// of 25 gives false, 30 gives true. When all are bought, cheapest keeps the largest int, which no
// ordinary score reaches.
bool ShopEventManager::HasPurchasableAvailable(const Event& event) {
    if (!event) return false;
    int cheapest = std::numeric_limits<int>::max();
    for (int index = 0; index < std::ssize(event->PricedRewards); ++index) {
        if (std::ranges::count(event->Progress.RewardsPurchased, index) == 0) {
            cheapest = std::min(cheapest, event->PricedRewards[index].Price);
        }
    }
    return event->Progress.Score >= cheapest;
}

// A purchase is recognised by the event id and reward index in the bundle's source data. Bundles
// whose data does not parse are passed over, and the first match wins. The kiosk's popup calls
// this after the server's answer to learn whether the reward was given.
std::optional<InventoryItemBundle> ShopEventManager::GetExistingRewardBundle(const std::string& eventId,
                                                                             int rewardIndex) const {
    if (EventList().empty()) return std::nullopt;
    for (const InventoryItemBundle& bundle : m_rewardManager->GetExistingRewardBundles(PurchaseBundleType())) {
        const auto data = TryFromJsonText<ShopEventRewardSourceData>(bundle.SourceData);
        if (data && data->EventId == eventId && data->RewardIndex == rewardIndex) return bundle;
    }
    return std::nullopt;
}

// The index travels in the place of points, and GetAnalyticsParametersProgressEvent turns it back
// into a price and an item.
void ShopEventManager::UpdateProgress(const Event& event, int rewardIndex) const {
    if (event) SendEventProgressAnalytics(*event, rewardIndex);
}

void ShopEventManager::CompleteEventWhenEventActive(const Event& event) const {
    if (event && !HasEventEnded(*event)) SendEventEndAnalytics(*event);
}

void ShopEventManager::JoinEvent(const Event& event, Delegate<> onComplete, Delegate<>) {
    // The caller's third delegate is not used; the base gets the reminder in its place. Delivery
    // is counted back from the event's end: with 60 minutes configured and an end at 18:00 local
    // time, it is set for 17:00.
    SinglePlayerEventManager::JoinEvent(event, onComplete,
                                        {this, [this, event] {
                                             NotificationRequestEvent reminder;
                                             reminder.NotificationId = GetNotification();
                                             reminder.DeliveryTime = GetEndTimeAsLocalTime(*event).AddMinutes(
                                                 -m_notificationsConfig->Data().MinutesBeforeEndNotification);
                                             ::EventManager::Send(reminder);
                                         }});
}

// Something left to buy brings the kiosk back once more; otherwise the end is only noted.
void ShopEventManager::CompleteEvent(const Event& event, Delegate<> onDone) {
    // Each path ends in onDone, so a caller that waits for it can go on even when there is nothing
    // to show. On the popup path it comes last, after OnEndShown.
    if (!event || !HasEventEnded(*event) || HasEventEndBeenShown(event)) return onDone();
    if (!HasPurchasableAvailable(event)) {
        CancelNotification();
        SendEventEndAnalytics(*event);
        m_userPrefs->SetString(EndShownKey(), event->EventId);
        return onDone();
    }
    ShowEventEndPopup(event).SubscribeToCompletion(this, [this, event, onDone] {
        OnEndShown(event);
        onDone();
    });
}

void ShopEventManager::OnEndShown(const Event& event) {
    CancelNotification();
    // The player may have bought things while the kiosk was open, so the report uses the event as
    // it stands now. The captured one serves only when the id is no longer found.
    const Event latest = GetEvent(event->EventId);
    SendEventEndAnalytics(latest ? *latest : *event);
    m_userPrefs->SetString(EndShownKey(), event->EventId);
    ResetEvent();
    m_mailbox->Post<SunChestUpdateAfterRewardsMessage>();
    ::EventManager::Send(Event_RequestSequenceRun());
}

Observable<> ShopEventManager::ShowEventStartPopup(const Event& event) {
    const Ref<ShopEventStartPopup> popup = ShopEventPopups::ShowStartPopup(*m_eventConfiguration, event);
    // Without a popup there is no closing to wait for, so a finished stream is returned and the
    // sequence moves on.
    if (!popup) return Streams::Just();
    return popup->OnCloseAsObservable().First();
}

// The kiosk that is open already serves as the end.
Observable<> ShopEventManager::ShowEventEndPopup(const Event& event) {
    if (const Ref<ShopEventInfoPopup> open = ShopEventPopups::OpenedInfoPopup()) {
        return open->OnCloseAsObservable().First();
    }
    PopupHost::CloseAll();
    const Ref<ShopEventEndPopup> popup = ShopEventPopups::ShowEndPopup(*m_eventConfiguration, event);
    if (!popup) return Streams::Just();
    // The subject replays, so a subscriber that comes after the finish still gets it.
    // ShopEventEndPopup calls the delegate when the kiosk that follows it closes, or at once when
    // that kiosk cannot be shown.
    const ReplaySubject<> finished;
    popup->Setup(event, {this, [finished] { finished.CompleteWith({}); }});
    return finished;
}

// JoinEvent and CancelNotification both take their id from here; a cancellation meets its reminder
// only while both calls resolve to the same id.
std::string ShopEventManager::GetNotification() const {
    const Ref<IEventConfiguration> skin = m_eventConfiguration->TryGetEventConfiguration(this);
    return skin && !skin->Notifications().empty() ? skin->Notifications() : DEFAULT_NOTIFICATIONS;
}

void ShopEventManager::CancelNotification() const {
    NotificationCancelEvent cancellation;
    cancellation.NotificationId = GetNotification();
    ::EventManager::Send(cancellation);
}

// The splash at the next start wears a seasonal kiosk's skin.
void ShopEventManager::SendEventStartMessage() {
    if (const Event event = GetCurrentEvent()) {
        const std::string skin = SkinOf(*event);
        if (!skin.empty() && skin != DefaultSkin) KeyValueStore::SetString(SeasonalSplash::SEASONAL_SHOP_ON, skin);
    }
    m_mailbox->Post<ShopEventStartMessage>();
}

void ShopEventManager::SendEventEndMessage(const EventResponse& endedEvent) {
    CheckForSplashFlagRemoval(endedEvent);
    m_mailbox->Post<ShopEventEndMessage>();
}

void ShopEventManager::CheckForSplashFlagRemoval(const EventResponse& event) const {
    // An event with the default skin did not set the flag in SendEventStartMessage, so its end
    // leaves alone a flag that a seasonal event may have set.
    if (!event.EventSkinConfiguration || SkinOf(event) == DefaultSkin) return;
    if (KeyValueStore::HasKey(SeasonalSplash::SEASONAL_SHOP_ON))
        KeyValueStore::DeleteKey(SeasonalSplash::SEASONAL_SHOP_ON);
}

void ShopEventManager::JoinCollectionEvent(const std::shared_ptr<EventResponse>& event, Delegate<> onDone) {
    // The cast gives null for any other kind of event, and onDone then goes to the refusal
    // instead.
    if (const auto own = std::dynamic_pointer_cast<SinglePlayerEventResponse>(event)) return JoinEvent(own, onDone, {});
    RefuseEventOfOtherKind("Tried to join event '", event, onDone);
}

void ShopEventManager::CompleteCollectionEvent(const std::shared_ptr<EventResponse>& event, Delegate<> onDone) {
    if (const auto own = std::dynamic_pointer_cast<SinglePlayerEventResponse>(event)) return CompleteEvent(own, onDone);
    RefuseEventOfOtherKind("Tried to complete event '", event, onDone);
}

// For a purchase the points are the reward's index.
AnalyticsParameters ShopEventManager::GetAnalyticsParametersProgressEvent(const EventResponse& event,
                                                                          int pointCollected) const {
    const auto& own = Own(event);
    AnalyticsParameters parameters;
    parameters.Set("event_level_index", "0");
    // An index outside the list is reported with "0" and no item instead of being read. With
    // prices 10 and 30, index 1 reports "30" and the first item of that reward.
    const bool known = pointCollected >= 0 && pointCollected < std::ssize(own.PricedRewards);
    parameters.Set("points_collected", known ? ToText(own.PricedRewards[pointCollected].Price) : "0");
    parameters.Set("rewards_reached", ToText(own.Progress.RewardsPurchased.size()));
    const bool hasItem = known && !own.PricedRewards[pointCollected].Items.empty();
    parameters.Set("event_purchase", hasItem ? own.PricedRewards[pointCollected].Items.front().itemID : "");
    return parameters;
}

AnalyticsParameters ShopEventManager::GetAnalyticsParametersEndEvent(const EventResponse& event) const {
    const auto& own = Own(event);
    AnalyticsParameters parameters;
    int spent = 0;
    for (std::size_t index = 0; index < own.PricedRewards.size(); ++index) {
        parameters.Set(Format("event_goal_amount_{0}", index + 1), ToText(own.PricedRewards[index].Price));
    }
    // Purchases are numbered from 1 in the order they were made. An index outside the list is
    // skipped but keeps its number: purchases 2, 9, 0 among three rewards fill event_purchase_1
    // and event_purchase_3.
    for (std::size_t order = 0; order < own.Progress.RewardsPurchased.size(); ++order) {
        const int index = own.Progress.RewardsPurchased[order];
        if (index < 0 || index >= std::ssize(own.PricedRewards)) continue;
        spent += own.PricedRewards[index].Price;
        const auto& items = own.PricedRewards[index].Items;
        parameters.Set(Format("event_purchase_{0}", order + 1), items.empty() ? "" : items.front().itemID);
    }
    parameters.Set("rewards_reached", ToText(own.Progress.RewardsPurchased.size()));
    // Buying lowers the score, so the total gathered is what is left plus what was spent: 15 left
    // after purchases at 10 and 30 gives 55.
    parameters.Set("total_event_tokens", ToText(own.Progress.Score + spent));
    return parameters;
}
