/*
 * Declares a panel whose look follows a stream of state values. GetState builds the stream,
 * OnStart subscribes to it, and the private methods apply a value: visuals first, then the
 * countdown or the offer. The two subscription bags separate what lasts as long as the component
 * from what lasts as long as a mode.
 */
#pragma once

#include "backend/responses/Team.h"
#include "config/parameters/Offer.h"
#include "engine/async/Observable.h"
#include "engine/async/Subscription.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"
#include "meta/offers/OfferGoods.h"

class Button;
class ClientOperationManager;
class IAddressableCache;
class Label;
class LocalizedRichText;
class OfferManager;
class PurchaseHandler;
class ShopConfig;
class ShopManager;
class TeamVsTeamEventManager;
class TeamVsTeamEventToken;
class TeamVsTeamSpriteMapping;

// The token doubler in the info popup: while one runs, the side's token and the time it has left; otherwise, while an
// offer sells one, how long it lasts and a way to the offer.
class TeamVsTeamTokenDoublerInfo : public Behaviour {
    DESCRIBED(TeamVsTeamTokenDoublerInfo, Behaviour)

public:
    enum class State { TokenDoublerEnabled, TokenDoublerOffer, Unavailable };
    friend ENUM_NAMES(State, TokenDoublerEnabled, TokenDoublerOffer, Unavailable);

    // One step of the stream, with what the visuals need gathered at the same moment.
    struct StateValue {
        State state = State::Unavailable;
        // Set in the TokenDoublerOffer state and null in the other two.
        OfferPtr offer;
        TvT::Team team = TvT::Team::Undefined;
    };

    Observable<StateValue> GetState() const;
    // Returns whether an offer can be shown, and hands it out through the parameter.
    bool HasOffer(OfferPtr& offer) const;

private:
    void OnStart() override;
    void OnDestroy() override;
    void EnableVisuals(State state, TvT::Team team);
    void SetTokenDoublerMode();
    void SetOfferMode(const OfferPtr& offer);
    void PreloadOfferAssets();
    void DisplayOfferPopup(const OfferPtr& offer, const OfferGoods& goods);
    static void OnNetworkError();

    Ref<SceneObject> m_bgInactive;
    Ref<SceneObject> m_bgActive;
    Ref<SceneObject> m_bgTeamA;
    Ref<SceneObject> m_bgTeamB;
    Ref<TeamVsTeamEventToken> m_token;
    Ref<Label> m_timeLeft;
    Ref<Button> m_seeMoreButton;
    Ref<LocalizedRichText> m_offerText;
    Inject<OfferManager> m_offerManager;
    Inject<IAddressableCache> m_addressableCache;
    Inject<PurchaseHandler> m_purchaseHandler;
    Inject<ShopConfig> m_shopConfig;
    Inject<ShopManager> m_shopManager;
    Inject<TeamVsTeamEventManager> m_eventManager;
    Inject<TeamVsTeamSpriteMapping> m_spriteMapping;

    // Holds the subscription to the state stream until OnDestroy.
    SubscriptionBag m_disposables;
    // Holds the countdown, or the button's clicks and the requests they start. Setting up a mode
    // clears it, while OnDestroy disposes of it.
    SubscriptionBag m_stateDisposables;
};
