#pragma once

#include "engine/base/Object.h"
#include "engine/reflect/Described.h"
#include "level/results/ILevelFailOffer.h"

// Shows the level's popups the panel of the level-fail offer that is open beside them.
class OfferDisplayHost : public Object, public ILevelFailOffer {
    DESCRIBED(OfferDisplayHost, Object)

public:
    Ref<SceneObject> OpenOfferPanel() const override;
    Observable<Ref<SceneObject>> OfferPanelOpened() const override;
    void BringOfferPanelToFront() const override;
};
