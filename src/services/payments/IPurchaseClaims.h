#pragma once

#include "engine/base/Delegate.h"

struct InventoryItemBundle;

// The shop's popup that hands the player a bundle that they bought and have not claimed yet, which the payments show
// for each such bundle in turn.
class IPurchaseClaims {
public:
    virtual ~IPurchaseClaims() = default;

    virtual bool IsClaimOpen() const = 0;
    // `onComplete` runs at the claim, `onClosed` once the popup has closed.
    virtual void ShowClaim(const InventoryItemBundle& bundle, Delegate<> onComplete, Delegate<> onClosed) = 0;
};
