#pragma once

#include "engine/base/Object.h"
#include "engine/reflect/Described.h"
#include "services/payments/IPurchaseClaims.h"

// Shows the payments the popup that hands over a bought bundle.
class PurchaseClaims : public Object, public IPurchaseClaims {
    DESCRIBED(PurchaseClaims, Object)

public:
    bool IsClaimOpen() const override;
    void ShowClaim(const InventoryItemBundle& bundle, Delegate<> onComplete, Delegate<> onClosed) override;
};
