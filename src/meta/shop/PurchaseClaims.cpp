/*
 * Forwards to the bought popup: `onComplete` goes into its setup, while `onClosed` is added to its
 * close callbacks and so runs apart from the claim.
 */
#include "meta/shop/PurchaseClaims.h"

#include "engine/reflect/Describe.h"
#include "meta/shop/ShopIAPBoughtPopup.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(PurchaseClaims) {}

bool PurchaseClaims::IsClaimOpen() const {
    return PopupHost::IsOpen<ShopIAPBoughtPopup>();
}

void PurchaseClaims::ShowClaim(const InventoryItemBundle& bundle, Delegate<> onComplete, Delegate<> onClosed) {
    ShopIAPBoughtPopup::ShowClaim(bundle, std::move(onComplete))->onClose.push_back(std::move(onClosed));
}
