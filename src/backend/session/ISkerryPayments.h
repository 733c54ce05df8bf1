#pragma once

#include "engine/base/Delegate.h"
#include "engine/reflect/Enum.h"

namespace Skerry {
class Session;
}

// The store purchases, as the session sets them up after each login and the game server's requests wait for them.
class ISkerryPayments {
public:
    enum class PaymentStatus { None, Failed, Initialized, Initializing };
    friend ENUM_NAMES(PaymentStatus, None, Failed, Initialized, Initializing);

    virtual ~ISkerryPayments() = default;

    // For each new backend session. Throws when the build names a store that the kit cannot serve.
    virtual void Init(Skerry::Session& session) = 0;
    virtual void CleanUp() = 0;

    virtual PaymentStatus CurrentPaymentStatus() const = 0;
    virtual bool IsInitialized() const = 0;
    // Calls back whatever the outcome, which is then in the status.
    virtual void InitializePayments(Delegate<> onComplete = {}) = 0;
};
