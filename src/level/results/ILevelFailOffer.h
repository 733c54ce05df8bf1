#pragma once

#include "engine/async/Observable.h"
#include "engine/base/Ref.h"

class SceneObject;

// The panel of a level-fail offer, which the offers open beside the level's out-of-moves and fail popups. Those keep it
// drawn above them and hide it while the player looks at the level, and the win streak's meter turns to show it.
class ILevelFailOffer {
public:
    virtual ~ILevelFailOffer() = default;

    // All that is seen of the open panel; null while none is open.
    virtual Ref<SceneObject> OpenOfferPanel() const = 0;
    // What is seen of each panel that opens from now on.
    virtual Observable<Ref<SceneObject>> OfferPanelOpened() const = 0;
    // Draws the open panel, if any, above the other popups.
    virtual void BringOfferPanelToFront() const = 0;
};
