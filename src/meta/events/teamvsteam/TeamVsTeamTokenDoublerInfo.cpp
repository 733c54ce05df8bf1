/*
 * Drives the doubler panel from one stream of states. A value of the manager's active flag is
 * mapped to running, on offer or unavailable; the visuals are switched for it first, and then the
 * countdown or the offer button is set up. A tap on the button passes through two asynchronous
 * steps, preparing purchases and loading the offer's assets, before the offer popup opens. What
 * belongs to the current mode sits in its own subscription bag, which is emptied when either mode
 * is set up.
 */
#include "meta/events/teamvsteam/TeamVsTeamTokenDoublerInfo.h"

#include "core/services/IAddressableCache.h"
#include "core/util/runtime/DateTimeUtils.h"
#include "economy/config/ShopConfig.h"
#include "economy/config/ShopManager.h"
#include "economy/sprites/TeamVsTeamSpriteMapping.h"
#include "engine/async/Wait.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Label.h"
#include "meta/events/teamvsteam/TeamVsTeamEventInfoPopup.h"
#include "meta/events/teamvsteam/TeamVsTeamEventManager.h"
#include "meta/events/teamvsteam/TeamVsTeamEventToken.h"
#include "meta/offers/OfferAssets.h"
#include "meta/offers/OfferManager.h"
#include "meta/offers/views/OfferPopup.h"
#include "meta/shop/PurchaseHandler.h"
#include "ui/localization/MetaUtils.h"
#include "ui/localization/labels/LocalizedRichText.h"
#include "ui/popups/PopupHost.h"
#include "ui/popups/generic/GenericErrorPopup.h"

DESCRIBE(TeamVsTeamTokenDoublerInfo) {
    FIELDS(m_bgInactive, m_bgActive, m_bgTeamA, m_bgTeamB, m_token, m_timeLeft, m_seeMoreButton, m_offerText);
    INJECTS(m_offerManager, m_addressableCache, m_purchaseHandler, m_shopConfig, m_shopManager, m_eventManager,
            m_spriteMapping);
}

Observable<TeamVsTeamTokenDoublerInfo::StateValue> TeamVsTeamTokenDoublerInfo::GetState() const {
    // A running doubler wins over an offer: the offer is not even looked up then, and the value
    // carries a null one.
    return m_eventManager->TokenDoublerActive().Map([this](bool active) {
        const TvT::Team team = m_eventManager->GetTeam();
        if (active) return StateValue{State::TokenDoublerEnabled, nullptr, team};
        OfferPtr offer;
        if (HasOffer(offer)) return StateValue{State::TokenDoublerOffer, offer, team};
        return StateValue{State::Unavailable, nullptr, team};
    });
}

// An offer counts when it is active for the event popup and the shop config knows its product. The
// reference may have been filled even though the result is false, so use it after true alone.
bool TeamVsTeamTokenDoublerInfo::HasOffer(OfferPtr& offer) const {
    return m_offerManager->TryGetActiveOffer({OfferPlacement::EventPopup}, offer) && offer &&
           m_shopConfig->TryGetShopProduct(offer->iapId) != nullptr;
}

void TeamVsTeamTokenDoublerInfo::OnStart() {
    GetState().Subscribe(m_disposables, [this](const StateValue& value) {
        // Comes before the mode methods, since the countdown may switch the whole object off and
        // has to have the last word.
        EnableVisuals(value.state, value.team);
        if (value.state == State::TokenDoublerOffer) SetOfferMode(value.offer);
        if (value.state == State::TokenDoublerEnabled) SetTokenDoublerMode();
    });
}

void TeamVsTeamTokenDoublerInfo::OnDestroy() {
    m_stateDisposables.Dispose();
    m_disposables.Dispose();
}

void TeamVsTeamTokenDoublerInfo::EnableVisuals(State state, TvT::Team team) {
    const bool enabled = state == State::TokenDoublerEnabled;
    m_bgInactive->SetActive(state == State::TokenDoublerOffer);
    m_bgActive->SetActive(enabled);
    m_bgTeamA->SetActive(enabled && team == TvT::Team::TeamA);
    m_bgTeamB->SetActive(enabled && team == TvT::Team::TeamB);
    m_token->GetSceneObject()->SetActive(state != State::Unavailable);
    m_token->SetTeam(team, *m_spriteMapping);
    m_timeLeft->GetSceneObject()->SetActive(enabled);
    m_seeMoreButton->GetSceneObject()->SetActive(state == State::TokenDoublerOffer);
    m_offerText->GetSceneObject()->SetActive(state == State::TokenDoublerOffer);
}

// Shows the remaining time and refreshes it once a second. When the time is up, it stops the
// refresh and hides the whole panel.
void TeamVsTeamTokenDoublerInfo::SetTokenDoublerMode() {
    // Drops the offer's click handler or an earlier countdown, so that two modes do not run side
    // by side.
    m_stateDisposables.Clear();
    const auto tick = [this] {
        const TimeSpan left = m_eventManager->GetTokenDoublerLocalEndTime() - DateTimeUtils::LocalNow();
        if (left.TotalSeconds() > 0) {
            m_timeLeft->SetText(MetaUtils::ParseTime(left));
            return;
        }
        m_stateDisposables.Clear();
        GetSceneObject()->SetActive(false);
    };
    // The first tick runs at once, so the label is not blank for a second. If no time is left,
    // that tick has already hidden the object, and the check below then starts no timer.
    tick();
    if (GetSceneObject()->IsActive()) Every(m_stateDisposables, RealSeconds(1), tick);
}

void TeamVsTeamTokenDoublerInfo::SetOfferMode(const OfferPtr& offer) {
    m_stateDisposables.Clear();
    const auto goods = OfferGoods::Find(*m_shopManager, offer->offerId, offer->iapId, false);
    // Without goods or a catalogue product the button gets no handler; the one from before is
    // already gone.
    if (!goods || !goods->catalogProduct) return;

    // The first timed item in the bundle gives the duration, its amount read as minutes: an amount
    // of 90 becomes a span of an hour and a half. Without a timed item it stays 0.
    int minutes = 0;
    for (const ShopProductItem& item : goods->shopProduct.bundleItems) {
        if (item.type == ItemType::Timed) {
            minutes = item.amount;
            break;
        }
    }
    m_offerText->SetArgument("duration", MetaUtils::ParseTimeShort(TimeSpan::FromMinutes(minutes)));
    // Asks for the assets ahead of the tap, so that the load in DisplayOfferPopup has less to wait
    // for.
    PreloadOfferAssets();
    m_seeMoreButton->SetInteractable(true);
    m_seeMoreButton->Clicks()
        .TakeUntil(PopupHost::PopupCloseAsObservable<TeamVsTeamEventInfoPopup>().AsUnit())
        .Subscribe(m_stateDisposables, [this, offer, goods = *goods] {
            // Locked until the purchase handler fails or the asset load answers, so that impatient
            // taps do not start the chain again.
            m_seeMoreButton->SetInteractable(false);
            m_purchaseHandler->Initialize().Subscribe(
                m_stateDisposables, [] {},
                [this](const StreamError&) {
                    m_seeMoreButton->SetInteractable(true);
                    OnNetworkError();
                },
                [this, offer, goods] { DisplayOfferPopup(offer, goods); });
        });
}

void TeamVsTeamTokenDoublerInfo::PreloadOfferAssets() {
    OfferPtr offer;
    if (m_offerManager->TryGetActiveOffer({OfferPlacement::EventPopup}, offer) && offer) {
        m_addressableCache->Preload(offer->assetTag, AutoRelease::WhenEnteringLevel);
    }
}

// Opens the offer once its assets are there. Closing the event popup ends the wait, so the offer
// does not appear after the player has left.
void TeamVsTeamTokenDoublerInfo::DisplayOfferPopup(const OfferPtr& offer, const OfferGoods& goods) {
    m_addressableCache->LoadAsset<OfferAssets>(offer->assetTag, AutoRelease::WhenEnteringLevel)
        .First()
        .TakeUntil(PopupHost::PopupCloseAsObservable<TeamVsTeamEventInfoPopup>().AsUnit())
        .Subscribe(
            m_stateDisposables,
            [this, offer, goods](const Ref<OfferAssets>& assets) {
                // Unlocked before the check, so the button can be tapped again whether the offer
                // opens or the error shows.
                m_seeMoreButton->SetInteractable(true);
                // A load that succeeds without a usable popup is reported in the same way as a
                // failed one.
                if (!assets || !assets->OfferPopup()) return OnNetworkError();
                PopupHost::ShowPopupFromBundle(assets->OfferPopup())->Setup(offer, goods);
            },
            [this](const StreamError&) {
                m_seeMoreButton->SetInteractable(true);
                OnNetworkError();
            });
}

void TeamVsTeamTokenDoublerInfo::OnNetworkError() {
    PopupHost::Show<GenericErrorPopup>(
        {{"title", "ERRORS/errorConnection"}, {"message", "ERRORS/errorTryAgain"}, {"confirm", "GENERIC/ok"}});
}
