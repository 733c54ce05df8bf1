/*
 * Shows the kiosk and the popups around it, and carries a purchase from the press of a row to the
 * reward landing on screen. The info popup builds its rows once, and RefreshUI then redraws the
 * balance, rows, keeper, meter and stages from an event's progress. Purchase locks the buttons,
 * waits for the server, claims the bundle and plays the flight, whose end unlocks them. Two
 * subscription bags divide the lifetimes: m_disposables lasts as long as the popup, while
 * m_eventDisposables holds the countdown and close buttons and is emptied when the event ends or
 * is replaced. The end popup leads into the ended event's kiosk, and ShopEventPopups picks the
 * template by the event's skin.
 */
#include "meta/events/shop/ShopEventPopups.h"

#include <algorithm>

#include "backend/operations/ClientOperationManager.h"
#include "backend/operations/EventOperations.h"
#include "core/events/EventManager.h"
#include "core/events/SimpleEvent.h"
#include "core/events/records/MapEvents.h"
#include "core/util/scene/LevelFactories.h"
#include "economy/floaters/CoinRewardComponent.h"
#include "economy/floaters/RewardObjectFloater.h"
#include "economy/floaters/RewardObjectFloaterTargeting.h"
#include "economy/inventory/Inventory.h"
#include "economy/rewards/RewardManager.h"
#include "economy/sprites/ShopSpriteMapping.h"
#include "engine/async/Task.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/LineLayout.h"
#include "engine/ui/text/Label.h"
#include "level/flow/tokens/IEventConfigurationManager.h"
#include "meta/events/EventPurchasableObject.h"
#include "meta/events/SinglePlayerEventStage.h"
#include "meta/events/shop/KioskCharacter.h"
#include "meta/events/shop/SeasonalShopPopups.h"
#include "meta/events/shop/ShopEventGiftPopups.h"
#include "meta/events/shop/ShopEventManager.h"
#include "meta/events/skins/EventConfiguration.h"
#include "services/mailbox/InternalMailbox.h"
#include "services/mailbox/Messages.h"
#include "ui/localization/Localizer.h"
#include "ui/localization/MetaUtils.h"
#include "ui/popups/PopupHost.h"
#include "ui/popups/generic/GenericErrorPopup.h"
#include "ui/popups/generic/HeaderlessConfirmationPopup.h"
#include "ui/widgets/Meter.h"

DESCRIBE(ShopEventItem) {
    FIELDS(m_index, m_tile);
    INJECTS(m_spriteMapping);
}

DESCRIBE(ShopEventInfoPopup) {
    FIELDS(m_durationLeft, m_balance, m_closeButtons, m_infoButton, m_tooltip, m_loyaltyMeter, m_purchases, m_floater,
           m_floaterRoot, m_coinRewardComponent, m_shopItemsContainer);
    // A template may come without a keeper or stages: m_character is tested before it is used, and
    // the loops over m_stages simply do not run.
    OPTIONAL_FIELDS(m_character, m_stages);
    INJECTS(m_shopEventManager, m_clientOperationManager, m_rewardManager, m_mailbox, m_spriteMapping,
            m_sceneObjectFactory);
}

DESCRIBE(ShopEventStartPopup) {
    INJECTS(m_shopEvent);
}

const Meta::EventManagerBase& ShopEventStartPopup::Manager() const {
    return *m_shopEvent;
}

DESCRIBE(ShopEventEndPopup) {
    INJECTS(m_eventConfiguration);
}

namespace {

// The gift of a kiosk that has been bought out waits this long after the last purchase.
constexpr double GiftDelaySeconds = 1.0;
// A stage of the meter opens while the meter fills up to it.
constexpr float StageUnlockSeconds = 0.8F;

} // namespace

void ShopEventItem::Initialize(const InventoryItemStacked& item, int price) {
    const std::string amount =
        item.GetItemType() == ItemType::Timed ? Inventory::GetItemCountText(item) : ToText(item.count);
    m_tile->Setup(m_spriteMapping->GetItemSprite(item.itemType, item.itemID), amount, price, false);
    // Forgetting the shown state keeps the first SetPurchaseState from being taken for a fresh
    // purchase.
    m_shownBought.reset();
}

void ShopEventItem::SetPurchaseState(bool purchased, bool purchasable) {
    if (purchased) {
        // The flag is true only when this row was last shown as not bought. On the first call
        // m_shownBought is empty, which does not equal false, so a reward bought earlier gets
        // false; a reward bought while the popup is open goes from false to bought and gets true.
        m_tile->SetBought(m_shownBought == false);
    } else {
        m_tile->UpdateAffordableStatus(purchasable);
    }
    m_shownBought = purchased;
    // This also undoes a lock set by SetRowsInteractable, which is how RefreshUI gives each row
    // its own state back.
    SetInteractable(purchasable && !purchased);
}

void ShopEventItem::SetInteractable(bool interactable) {
    PurchaseButton()->SetInteractable(interactable);
}

Ref<Button> ShopEventItem::PurchaseButton() const {
    return m_tile->PurchaseButton();
}

// Where lines read from the right, the keeper stands at the other corner of the sheet and looks back into it.
void ShopEventInfoPopup::OnAwake() {
    Super::OnAwake();
    if (!m_character || !RowLayout::IsRightToLeft()) return;
    const Ref<Transform> keeper = m_character->GetTransform();
    RectTransform::Of(keeper->GetSceneObject())->MirrorAcrossParent();
    const Vector3 scale = keeper->LocalScale();
    // Only x changes sign, which turns the figure round without changing its size: (1.2, 1.2, 1)
    // becomes (-1.2, 1.2, 1).
    keeper->SetLocalScale({-scale.x, scale.y, scale.z});
}

void ShopEventInfoPopup::Init(const ContentTable& content) {
    Super::Init(content);
    m_tooltip->SetActive(false);
    // There may be no current event here, as when the kiosk is opened for one that has ended. The
    // countdown then shows "-" at once, and SetOverrideEvent puts the ended event in its place.
    const Event event = m_shopEventManager->GetCurrentEvent();
    BindCloseButtons(event);
    StartCountdown(event, /*followCurrent=*/true);
    m_infoButton->Clicks().Subscribe(m_disposables, [this] { m_tooltip->SetActive(true); });
    ::EventManager::AsObservable(SimpleEvent::ReloginFromResume).Subscribe(m_disposables, [this] { CloseImmediate(); });
}

// The close buttons answer for this event, looked up again by its id when pressed; they are let go with the countdown.
void ShopEventInfoPopup::BindCloseButtons(const Event& event) {
    for (const Ref<Button>& close : m_closeButtons) {
        // The id is captured instead of the event, so that the check on leaving sees the purse
        // after any purchases made in the meantime.
        close->Clicks().Subscribe(m_eventDisposables, [this, id = event ? event->EventId : ""] {
            OnCloseButtonPressed(m_shopEventManager->GetEvent(id));
        });
    }
}

// Opened on the current kiosk, the popup counts down to the end of whichever kiosk is current at each tick; opened on
// an ended one, to that one's end.
void ShopEventInfoPopup::StartCountdown(const Event& event, bool followCurrent) {
    // Draws one tick. A missing event counts as ended, just like one with no time left.
    const auto show = [this, event](const Event& shown) {
        const TimeSpan left = m_shopEventManager->GetTimeDurationTillEnd(shown);
        if (shown && left > TimeSpan()) return m_durationLeft->SetText(MetaUtils::ParseTime(left));
        m_durationLeft->SetText("-");
        m_ended = true;
        // Emptying the bag stops the ticking but also drops the close buttons' handlers, so they
        // must be bound again right after; otherwise the player could not close the popup with
        // them.
        m_eventDisposables.Clear();
        BindCloseButtons(event);
    };
    // The first drawing happens at once instead of a second later, and when it already finds the
    // end no timer is started.
    show(event);
    if (m_ended) return;
    Every(m_eventDisposables, RealSeconds(1),
          [this, event, followCurrent, show] { show(followCurrent ? m_shopEventManager->LatestEvent() : event); });
}

void ShopEventInfoPopup::SetShop(const Event& event) {
    InitShopItems(event);
    RefreshUI(m_shopEventManager->GetCurrentEvent(), false);
}

// The bag is emptied before binding again. Without that, Init's countdown would go on writing to
// the same label, and each close button would answer twice.
void ShopEventInfoPopup::SetOverrideEvent(const Event& event) {
    InitShopItems(event);
    RefreshUI(event, false);
    m_eventDisposables.Clear();
    BindCloseButtons(event);
    StartCountdown(event, /*followCurrent=*/false);
}

// One row for each of the template's, by its index.
void ShopEventInfoPopup::InitShopItems(const Event& event) {
    // The flag is only set once there is an event, so a call with none does not use up the single
    // setup. A second run would subscribe the purchase buttons again, and one press would then buy
    // twice.
    if (!event || std::exchange(m_itemsReady, true)) return;
    // Rows that are inactive in the template are included, since the loop below decides which of
    // them to show.
    m_shopItems = m_shopItemsContainer->GetComponentsInChildren<ShopEventItem>(Inactive::Include);
    std::ranges::sort(m_shopItems, {}, &ShopEventItem::Index);
    for (const Ref<ShopEventItem>& row : m_shopItems) {
        const int index = row->Index();
        // A row needs a reward at its index with at least one item, because its first item is what
        // the row shows. With five rows and three rewards, rows 3 and 4 are hidden and get no
        // click handler.
        const bool known =
            index >= 0 && index < std::ssize(event->PricedRewards) && !event->PricedRewards[index].Items.empty();
        row->GetSceneObject()->SetActive(known);
        if (!known) continue;
        row->Initialize(event->PricedRewards[index].Items.front(), event->PricedRewards[index].Price);
        row->PurchaseButton()->Clicks().Subscribe(m_disposables,
                                                  [this, id = event->EventId, index] { OnPurchase(id, index); });
    }
}

// With no event the popup keeps what it last showed. Otherwise all parts are drawn from the same
// progress, so they agree with each other; animate is passed only after a purchase, and opening or
// settling draws the state directly.
void ShopEventInfoPopup::RefreshUI(const Event& event, bool animate) {
    if (!event) return;
    m_balance->SetText(Kestrom::Localizer::Number(event->Progress.Score));
    const auto& bought = event->Progress.RewardsPurchased;
    for (const Ref<ShopEventItem>& row : m_shopItems) {
        const int index = row->Index();
        // Rows without a reward were hidden by InitShopItems and have no price to compare.
        if (index < 0 || index >= std::ssize(event->PricedRewards)) continue;
        row->SetPurchaseState(std::ranges::count(bought, index) > 0,
                              event->Progress.Score >= event->PricedRewards[index].Price);
    }
    if (m_character) {
        const bool anyAffordable = std::ranges::any_of(
            event->PricedRewards, [&event](const auto& reward) { return event->Progress.Score >= reward.Price; });
        m_character->InitCharacter(anyAffordable);
    }
    // An event without rewards would divide by zero, so its meter stays empty. Three of eight
    // bought fill it to 0.375, and the text reads "3/8".
    const float share = event->PricedRewards.empty()
                            ? 0.F
                            : static_cast<float>(bought.size()) / static_cast<float>(event->PricedRewards.size());
    if (animate) {
        m_loyaltyMeter->AnimateMeter(share).Subscribe(m_disposables, [](float) {});
    } else {
        m_loyaltyMeter->SetMeter(share);
    }
    m_purchases->SetText(Format("{0}/{1}", bought.size(), event->PricedRewards.size()));
    RefreshStages(bought.size(), event->PricedRewards.size(), animate);
}

// Stage k of n opens once k / n of the rewards are bought, where the meter's fill reaches it.
void ShopEventInfoPopup::RefreshStages(std::size_t bought, std::size_t rewards, bool animate) {
    // On the first call the lists differ in size, so each stage is set directly, and stages
    // reached in earlier visits do not play their unlocking. Later calls touch only the stages
    // whose state has changed.
    const bool first = m_stagesOpen.size() != m_stages.size();
    if (first) m_stagesOpen.assign(m_stages.size(), false);
    for (std::size_t index = 0; index < m_stages.size(); ++index) {
        // Multiplying both sides keeps the test in whole numbers, free of rounding. With 4 stages
        // and 6 rewards the thresholds are 6, 12, 18 and 24 against bought * 4, so the stages open
        // at 2, 3, 5 and 6 purchases.
        const bool open = rewards > 0 && bought * m_stages.size() >= (index + 1) * rewards;
        if (!first && open == m_stagesOpen[index]) continue;
        if (open && animate && !first) {
            m_stages[index]->Unlock(StageUnlockSeconds);
        } else {
            m_stages[index]->SetLockedState(!open);
        }
        m_stagesOpen[index] = open;
    }
}

void ShopEventInfoPopup::SetRowsInteractable(bool interactable) {
    for (const Ref<ShopEventItem>& row : m_shopItems) {
        row->SetInteractable(interactable);
    }
}

void ShopEventInfoPopup::SetCloseButtonsInteractable(bool interactable) {
    for (const Ref<Button>& close : m_closeButtons) {
        close->SetInteractable(interactable);
    }
}

void ShopEventInfoPopup::OnPurchase(std::string eventId, int rewardIndex) {
    // The routine outlives the click that starts it, so it takes the id by value and not by
    // reference.
    Purchase(std::move(eventId), rewardIndex).Start(this);
}

// The server takes the price and gives the reward; the rows only come back once the answer is shown.
Routine ShopEventInfoPopup::Purchase(std::string eventId, int rewardIndex) {
    // Locked before the request goes out, so that no second purchase can start and the buttons
    // cannot close the kiosk while the answer is pending.
    SetRowsInteractable(false);
    SetCloseButtonsInteractable(false);
    m_clientOperationManager->Apply<ClientOperations::PurchaseShopEventRewardOperation>(eventId, rewardIndex);
    // A replaying subject keeps the result even when the callback runs before the routine begins
    // to wait for it.
    const ReplaySubject<bool> flushed;
    m_clientOperationManager->Flush({this, [flushed](bool success) { flushed.CompleteWith(success); }});
    if (!co_await flushed) {
        SetCloseButtonsInteractable(true);
        PopupHost::Show<GenericErrorPopup>({{"title", "ERRORS/errorConnection"}, {"message", "ERRORS/errorTryAgain"}});
        co_return;
    }
    // Looked up after the flush, so the event carries the score and purchases that the server's
    // answer brought.
    const Event event = m_shopEventManager->GetEvent(eventId);
    RefreshUI(event, true);
    // The bundle is the proof that the reward was given; a successful flush alone does not show
    // it.
    const auto bundle = event ? m_shopEventManager->GetExistingRewardBundle(eventId, rewardIndex) : std::nullopt;
    if (bundle) {
        // Claimed before the flight begins, so the claim does not depend on the animation reaching
        // its end.
        m_rewardManager->ClaimReward(RewardManager::CreateRewardFromBundle(*bundle));
        const auto row = std::ranges::find(m_shopItems, rewardIndex, &ShopEventItem::Index);
        const Vector2 from = row != m_shopItems.end() ? (*row)->GetTransform()->Position2D() : Vector2(0);
        // The rows and the close buttons come back once the reward has landed.
        SetRowsInteractable(false);
        ShowRewardAnimation(*bundle, from, {this, [this, eventId] {
                                                RefreshUI(m_shopEventManager->GetEvent(eventId), false);
                                                SetCloseButtonsInteractable(true);
                                            }});
        if (m_character) m_character->SetCelebration();
        m_shopEventManager->UpdateProgress(event, rewardIndex);
    } else {
        // The server answered without the reward: the rows show what it holds now, and nothing lands.
        SetCloseButtonsInteractable(true);
    }
    // HasPurchasesLeft is also false for a missing event, so the event has to be tested first.
    if (event && !ShopEventManager::HasPurchasesLeft(event)) m_shopEventManager->CompleteEventWhenEventActive(event);

    if (m_rewardManager->IsUnclaimedShopEventBundleAvailable()) {
        // The close buttons are held during the delay, so that the player does not leave just
        // before the gift appears.
        SetCloseButtonsInteractable(false);
        co_await Seconds(GiftDelaySeconds);
        SetCloseButtonsInteractable(true);
        GiveLoyaltyGift();
    }
}

void ShopEventInfoPopup::ShowRewardAnimation(const InventoryItemBundle& bundle, Vector2 position,
                                             Delegate<> onComplete) {
    // Each path below either calls onComplete or hands it on. Purchase relies on this, because
    // that delegate is what unlocks the rows and close buttons after a reward. Only the first item
    // of the bundle flies.
    const PaddockMeta::Reward reward = RewardManager::CreateRewardFromBundle(bundle);
    if (reward.items.empty()) {
        if (onComplete) onComplete();
        return;
    }
    const RewardItem& item = reward.items.front();
    if (item.itemType == ItemType::Currency) return m_coinRewardComponent->SpawnCoins(position, std::move(onComplete));
    const Ref<SceneObject> copy = m_sceneObjectFactory->Create(m_floater, Vector3(position, 0), 0, m_floaterRoot);
    copy->GetTransform()->SetLocalScale(Vector3(1));
    copy->GetComponent<RewardObjectFloater>()->Setup(item);
    // A reward with no counter on screen has nowhere to fly, and counts as landed at once.
    const Ref<RewardObjectFloaterTargeting> targeting = copy->GetComponent<RewardObjectFloaterTargeting>();
    // An avatar is identified by its number, which is carried in the amount: an avatar item with
    // amount 12 looks for its target under "12".
    const std::string id = item.itemType == ItemType::Avatar ? ToText(item.amount) : item.itemID;
    if (!targeting || !targeting->Init(item.itemType, id, item.amount)) {
        // The copy is already in the scene by now, so it has to be removed when it has no target.
        Destroy(copy);
        if (onComplete) onComplete();
        return;
    }
    targeting->Run(std::move(onComplete));
}

void ShopEventInfoPopup::GiveLoyaltyGift() {
    // The keeper celebrates when the gift closes, not when it appears. A kiosk without a keeper
    // still gives the gift.
    const Ref<ShopEventGiftPopup> gift = CreateGiftPopup<ShopEventGiftPopup>();
    if (gift && m_character)
        gift->onClose.emplace_back(m_character, [character = m_character] { character->SetCelebration(); });
}

// While the purse still buys something after the end, the player is asked whether to leave.
void ShopEventInfoPopup::OnCloseButtonPressed(const Event& event) {
    // A missing event has nothing to buy, so it closes directly. After the end, with 30 leaves
    // left and the cheapest unbought reward at 20, the player is asked; with 10 leaves the kiosk
    // just closes.
    if (!m_ended || !ShopEventManager::HasPurchasableAvailable(event)) return Close();
    SetConfirmationPopup("SHOPEVENT/shopEventExitConfirmationPopupDescription",
                         "SHOPEVENT/shopEventExitConfirmationPopupLeave",
                         "SHOPEVENT/shopEventExitConfirmationPopupStay");
}

void ShopEventInfoPopup::SetConfirmationPopup(const std::string& description, const std::string& leave,
                                              const std::string& stay) {
    const Ref<HeaderlessConfirmationPopup> confirmation = PopupHost::Show<HeaderlessConfirmationPopup>();
    if (!confirmation) return;
    confirmation->Setup(description, leave, stay, true);
    // Only the choice to leave is listened to; staying needs no handler, as the kiosk is still
    // open underneath.
    confirmation->OkObservable().First().Subscribe(this, [this] { Close(); });
}

void ShopEventInfoPopup::OnAppeared() {
    Super::OnAppeared();
    m_shopEventManager->OnEventUIScreenOpen();
}

void ShopEventInfoPopup::OnDisappeared() {
    Super::OnDisappeared();
    // Sent whenever the kiosk goes away, whether its event has ended or not. After an end,
    // OnEndShown sends the same two signals.
    m_mailbox->Post<SunChestUpdateAfterRewardsMessage>();
    ::EventManager::Send(Event_RequestSequenceRun());
}

void ShopEventInfoPopup::OnDestroy() {
    // The handlers in both bags capture this popup, so they are let go before the base takes it
    // down.
    m_disposables.Dispose();
    m_eventDisposables.Dispose();
    Super::OnDestroy();
}

// Has to be called before the popup disappears, since OnDisappeared reads both values to open the
// kiosk and to report the finish.
void ShopEventEndPopup::Setup(std::shared_ptr<SinglePlayerEventResponse> endedEvent, Delegate<> onFinished) {
    m_endedEvent = std::move(endedEvent);
    m_onFinished = std::move(onFinished);
}

// The kiosk of the ended event follows, and the end is over when it closes.
void ShopEventEndPopup::OnDisappeared() {
    Super::OnDisappeared();
    const Ref<ShopEventInfoPopup> shop = ShopEventPopups::ShowInfoPopup(*m_eventConfiguration, m_endedEvent);
    // Without a kiosk nothing will close later, so the finish is reported here; otherwise whoever
    // waits on ShowEventEndPopup would never go on.
    if (!shop) {
        if (m_onFinished) m_onFinished();
        return;
    }
    // The kiosk starts out on the current event, so it has to be told to show the ended one and
    // count to that one's end.
    shop->SetOverrideEvent(m_endedEvent);
    if (m_onFinished) shop->onClose.push_back(m_onFinished);
}

namespace {

// The skin's template of the popup when it has one; else the default template of its type.
template <class T>
Ref<T> ShowSkinned(const IEventConfigurationManager& skins, const ShopEventInfoPopup::Event& event,
                   Ref<SceneObject> (EventConfiguration::*original)() const) {
    // An event without a skin configuration gives an empty reference, which leads straight to the
    // default template.
    const Ref<EventConfiguration> skin =
        event && event->EventSkinConfiguration
            ? skins.TryGetEventConfiguration(event->EventSkinConfiguration->skin).As<EventConfiguration>()
            : Ref<EventConfiguration>();
    // The member pointer chooses which of the configuration's templates to ask for, so one
    // function serves the info, start and end popups. A skin without that template, or a template
    // without a T on it, falls through to the default.
    if (const Ref<SceneObject> skinned = skin ? (skin.Get()->*original)() : Ref<SceneObject>()) {
        if (const Ref<T> popup = skinned->GetComponent<T>()) return PopupHost::Show(popup);
    }
    return PopupHost::Show<T>();
}

} // namespace

Ref<ShopEventInfoPopup> ShopEventPopups::ShowInfoPopup(const IEventConfigurationManager& skins,
                                                       const ShopEventInfoPopup::Event& event) {
    return ShowSkinned<ShopEventInfoPopup>(skins, event, &EventConfiguration::InfoPopup);
}

Ref<ShopEventStartPopup> ShopEventPopups::ShowStartPopup(const IEventConfigurationManager& skins,
                                                         const ShopEventInfoPopup::Event& event) {
    return ShowSkinned<ShopEventStartPopup>(skins, event, &EventConfiguration::StartPopup);
}

Ref<ShopEventEndPopup> ShopEventPopups::ShowEndPopup(const IEventConfigurationManager& skins,
                                                     const ShopEventInfoPopup::Event& event) {
    return ShowSkinned<ShopEventEndPopup>(skins, event, &EventConfiguration::EndPopup);
}

Ref<ShopEventInfoPopup> ShopEventPopups::OpenedInfoPopup() {
    // The ordinary and the seasonal kiosk are asked for by their own types, in that order. The
    // result is empty when neither is open, and ShowEventEndPopup then goes on to show the end
    // popup.
    if (const Ref<ShopEventInfoPopup> open = PopupHost::GetOpenedPopup<ShopEventInfoPopup>()) return open;
    return PopupHost::GetOpenedPopup<SeasonalShopInfoPopup>();
}
