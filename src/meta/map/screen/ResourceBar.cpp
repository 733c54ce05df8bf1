/*
 * Shows the lives and coins, and opens the refill and shop popups. OnEnable registers the places
 * where flying rewards land; the listeners, those landings and the per-frame check all lead to
 * RefreshLives, which reads the life manager and redraws through UpdateTimer and ShowCountdown.
 * While lives are in flight, the shown count is kept apart from the life manager's and grows as
 * they land. OpenLives and OutOfCoins hand a callback along, so that a visit to the shop can lead
 * back to the refill offer.
 */
#include "meta/map/screen/ResourceBar.h"

#include "config/items/ItemIds.h"
#include "config/items/ItemType.h"
#include "config/parameters/MetaGameParameters.h"
#include "core/events/EventManager.h"
#include "core/events/records/AudioEvents.h"
#include "core/util/logging/Debug.h"
#include "economy/lives/LifeManager.h"
#include "engine/base/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Label.h"
#include "level/results/continues/OutOfLivesPopup.h"
#include "meta/shop/OutOfCoinsPopup.h"
#include "meta/shop/ShopOpener.h"
#include "ui/popups/PopupHost.h"
#include "ui/widgets/TimeCounter.h"

#include <algorithm>

namespace {

constexpr const char* LandingScreenName = "lobby";
constexpr float CountdownMargin = 20;

} // namespace

DESCRIBE(ResourceBar) {
    FIELDS(m_lives, m_coins, m_livesFull, m_unlimitedLifeText, m_lifePurchaseIcon, m_livesButton, m_limitedLives,
           m_unlimitedLives, m_livesArea, timeCounter, m_livesChangedEventListener, m_coinsChangedEventListener);
    OPTIONAL_FIELDS(m_loadLevelEventListener);
    STATE(currentLivesCountShowing, secondsToNextLife);
    INJECTS(m_rewardObjectTargets, m_inventory, m_lifeManager, m_metaGameParameters);
    METHODS(UpdateLivesValue, UpdateCoinsValue, OnLoadCoreLevel);
    type.Method("OpenLives", static_cast<void (ResourceBar::*)()>(&ResourceBar::OpenLives));
    type.Method("OpenShop", static_cast<void (ResourceBar::*)()>(&ResourceBar::OpenShop));
}

void ResourceBar::OpenLives(Delegate<> onLivesAvailable) {
    if (m_lifeManager->HasAnyKindOfLives()) return;
    EventManager::Send(Event_UIAudio_Button("select"));
    const auto* product = m_lifeManager->GetLifeRefillProduct();
    if (!product) return Debug::LogError("[OpenLives] Error getting ingame product: life_refill");

    const Ref<OutOfLivesPopup> popup = PopupHost::Show<OutOfLivesPopup>();
    popup->Setup(product->costAmount, true);
    // Shared by all three ways out of the offer. The callback runs before the popup closes, and
    // the popup is tested after it because it may be gone by then.
    const auto leave = [this, popup, onLivesAvailable] {
        if (m_lifeManager->HasAnyKindOfLives()) onLivesAvailable();
        if (popup) popup->Close();
    };
    // Carries the original callback into the next offer, after the player has been to the shop or
    // declined it.
    const Delegate<> offerAgain{this, [this, onLivesAvailable] { OpenLives(onLivesAvailable); }};
    popup->callback1 = {this, [this, popup, leave, offerAgain] {
                            // A refused purchase is treated as a lack of coins. The coins popup is
                            // hung on onClose before leave() closes this one, so that it follows
                            // this popup instead of covering it.
                            if (!m_lifeManager->PurchaseLifeRefill("map_lives"))
                                popup->onClose.emplace_back(this, [this, offerAgain] { OutOfCoins(offerAgain); });
                            leave();
                        }};
    popup->callback2 = {this, leave};
    popup->callbackVideoReward = {
        this, [this, leave](bool watched) {
            // An unwatched video adds no lives, yet the offer still closes.
            if (watched) m_lifeManager->AddLives(m_metaGameParameters->Data().extraLifeAmountFromVideo);
            leave();
        }};
}

void ResourceBar::OpenShop(Delegate<> onClosed, const std::string& landingScreen) {
    ShopOpener::Open(std::move(onClosed), landingScreen);
}

void ResourceBar::OpenShop() {
    OpenShop({}, LandingScreenName);
}

void ResourceBar::OutOfCoins(Delegate<> callback) {
    const Ref<OutOfCoinsPopup> popup = PopupHost::Show<OutOfCoinsPopup>();
    popup->callback1 = {this, [this, popup, callback] {
                            OpenShop(callback, LandingScreenName);
                            popup->Close();
                        }};
    popup->callback2 = {this, [popup, callback] {
                            callback();
                            popup->Close();
                        }};
}

void ResourceBar::UpdateValues() {
    if (!IsActiveAndEnabled()) return;
    RefreshLives();
    m_coinCounter.Refresh();
}

void ResourceBar::SetButtonsInteractable(bool interactable) {
    // Inactive buttons are included, so that one shown later already has the right state.
    for (const Ref<Button>& button : GetComponentsInChildren<Button>(Inactive::Include)) {
        button->SetInteractable(interactable);
    }
}

void ResourceBar::OnLoadCoreLevel() {
    GetSceneObject()->SetActive(false);
}

void ResourceBar::ShowOnlyCoins() {
    m_livesArea->SetActive(false);
}

void ResourceBar::OnAwake() {
    Super::OnAwake();
    // As authored, for a line read from the left, though a line read from the right may have turned it round already.
    const Ref<RectTransform> countdown = RectTransform::Of(timeCounter);
    // Mirrors the left edge into a right-hand offset: an OffsetMin x of 60 with an OffsetMax y of
    // 10 is kept as (-60, 10), just as the unmirrored layout would give.
    m_timeContainerOriginalSize =
        PurchaseIconOnTheLeft() ? Vector2(-countdown->OffsetMin().x, countdown->OffsetMax().y) : countdown->OffsetMax();
    m_livesChangedEventListener.StartListening(this);
    m_coinsChangedEventListener.StartListening(this);
}

void ResourceBar::OnEnable() {
    m_coinCounter.Register(WhileEnabled(), m_coins, m_inventory, *m_rewardObjectTargets);
    m_livesTarget = m_rewardObjectTargets->FindOrAddTarget(ItemType::Currency, "Lives");
    m_livesTarget->OnReachTarget.Add(this, &ResourceBar::UpdateLives);
    m_unlimitedLivesTarget = m_rewardObjectTargets->FindOrAddTarget(ItemType::Timed, ItemIds::TimedUnlimitedLives);
    m_unlimitedLivesTarget->OnReachTarget.Add(this, &ResourceBar::UpdateUnlimitedLives);

    // Clears any lock left from before the bar was last disabled.
    SetButtonsInteractable(true);
    // Has to follow the target lookups above, because it reads FliersActive from both targets.
    RefreshLives();
    m_loadLevelEventListener.StartListening(this);
    RegisterUpdate();
}

void ResourceBar::OnDisable() {
    m_loadLevelEventListener.StopListening();
    UnregisterUpdate();
    // The injected targets may already be gone when the bar is disabled, and then there is nothing
    // to unregister from.
    if (!m_rewardObjectTargets) return;
    m_coinCounter.Unregister(*m_rewardObjectTargets);
    m_rewardObjectTargets->RemoveTarget(m_livesTarget);
    m_rewardObjectTargets->RemoveTarget(m_unlimitedLivesTarget);
}

void ResourceBar::OnUpdate() {
    if (!m_lifeManager->IsInit()) return;
    // At -1 the clock is not polled here; RefreshLives has to set a new time before it runs again.
    if (secondsToNextLife >= 0) {
        // The refill clock also runs while the app is in the background, where no frame counts it down.
        const float left = m_lifeManager->GetSecondsToNextLife();
        // A life has come when the clock stops (left < 0) or jumps up: from 5 seconds to 1790, the
        // next life's wait has begun.
        const bool gainedLife = left < 0 || left > secondsToNextLife;
        secondsToNextLife = left;
        if (gainedLife) UpdateValues();
    }
    const bool hasUnlimitedLives = m_lifeManager->IsUnlimitedLivesEnabled();
    // hadUnlimitedLives gives one more redraw in the first frame after unlimited lives end, which
    // switches the display back to limited lives.
    if (secondsToNextLife >= 0 || hasUnlimitedLives || hadUnlimitedLives) UpdateTimer();
    hadUnlimitedLives = hasUnlimitedLives;
    m_livesButton->SetInteractable(currentLivesCountShowing == 0);
}

void ResourceBar::RefreshLives() {
    if (!m_lifeManager->IsInit() || m_unlimitedLivesTarget->FliersActive > 0) return;
    // With 2 lives shown and 3 in flight, the count stays at 2 and UpdateLives raises it to 5 as
    // they land. With none in flight, the life manager's count replaces it.
    if (m_livesTarget->FliersActive == 0) currentLivesCountShowing = m_lifeManager->GetLives();
    secondsToNextLife = m_lifeManager->GetSecondsToNextLife();
    UpdateTimer();
}

void ResourceBar::UpdateLives(int added) {
    currentLivesCountShowing += added;
    UpdateValues();
}

void ResourceBar::UpdateTimer() {
    if (m_unlimitedLivesTarget->FliersActive > 0) return;
    const bool isUnlimited = m_lifeManager->IsUnlimitedLivesEnabled();
    // Compares the shown count, so the bar does not read as full while the last lives are still
    // flying in.
    const bool isFull = currentLivesCountShowing >= m_lifeManager->MaxLifeCount();
    const TimeSpan left =
        isUnlimited ? m_lifeManager->GetUnlimitedLivesTimeLeft() : TimeSpan::FromSeconds(secondsToNextLife);
    // Unlimited lives with no time left to count are shown as endless, with a text in place of the
    // countdown.
    const bool isEndless = isUnlimited && left <= TimeSpan::Zero();

    m_limitedLives->SetActive(!isUnlimited);
    m_unlimitedLives->SetActive(isUnlimited);
    m_lives->SetText(ToText(currentLivesCountShowing));
    m_livesFull->SetActive(!isUnlimited && isFull);
    m_unlimitedLifeText->SetActive(isEndless);
    m_lifePurchaseIcon->SetActive(!isUnlimited && currentLivesCountShowing == 0);
    ShowCountdown(left, isUnlimited ? !isEndless : !isFull);
}

void ResourceBar::ShowCountdown(TimeSpan left, bool visible) {
    if (!visible) return timeCounter->Hide();
    // The countdown starts from at least one second, so 0.4 seconds left becomes 1. So does the -1
    // of a full life manager, when landing lives have not yet filled the shown count.
    timeCounter->ShowEndTimeCountdown(std::max(left, TimeSpan::FromSeconds(1)), false);
    const Vector2 wide{-CountdownMargin, m_timeContainerOriginalSize.y};
    // Reads the purchase icon's state, so UpdateTimer has to switch the icon before it calls this
    // method.
    const Vector2 offset = m_lifePurchaseIcon->IsActive() ? m_timeContainerOriginalSize : wide;
    // The countdown grows into the purchase icon's room, which is on the left where lines read from the right.
    const Ref<RectTransform> countdown = RectTransform::Of(timeCounter);
    if (PurchaseIconOnTheLeft()) {
        // Undoes the mirroring from OnAwake: an x of -20 for the right edge becomes 20 for the
        // left edge. The bottom offset stays as it is.
        countdown->SetOffsetMin({-offset.x, countdown->OffsetMin().y});
    } else {
        countdown->SetOffsetMax(offset);
    }
}

bool ResourceBar::PurchaseIconOnTheLeft() const {
    // Anchors run from 0 at the left to 1 at the right, so 0.5 is the middle. The side is worked
    // out at each call because the layout can be turned round at run time.
    return RectTransform::Of(m_lifePurchaseIcon.Get())->AnchorMin().x < 0.5f;
}
