#pragma once

#include "config/parameters/Offer.h"
#include "engine/async/Observable.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"
#include "meta/offers/OfferGoods.h"

class Button;
class Label;
class OfferAssets;
class OfferManager;

// The map's button for an offer. It counts down, opens the offer's popup, and removes itself when the offer is over.
class OfferEntryPointButton : public Behaviour {
    DESCRIBED(OfferEntryPointButton, Behaviour)

public:
    // A seasonal offer has no goods of its own.
    void Setup(const OfferPtr& offer, const Ref<OfferAssets>& look, const OfferGoods& goods);

private:
    void SetupTimer(const OfferPtr& offer);
    Observable<> OfferEnded(const Offer& offer) const;

    Ref<Button> m_button;
    Ref<Label> m_timerText;
    Ref<SceneObject> m_timerRoot;
    Inject<OfferManager> m_offerManager;
};
