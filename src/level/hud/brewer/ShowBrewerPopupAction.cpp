/*
 * Shows the popup and returns a stream that ends the first time it closes.
 */
#include "level/hud/brewer/ShowBrewerPopupAction.h"

#include "engine/reflect/Describe.h"
#include "level/hud/brewer/BrewerPopup.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(ShowBrewerPopupAction) {}

Observable<> ShowBrewerPopupAction::Run() {
    return PopupHost::Show<BrewerPopup>()->OnCloseAsObservable().First();
}
