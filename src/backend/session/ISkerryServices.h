#pragma once

#include "backend/kit/Consents.h"
#include "engine/async/Observable.h"

#include <optional>

// What the age check and the support pages need of the backend.
class ISkerryServices {
public:
    virtual ~ISkerryServices() = default;

    // Empty before the first login.
    virtual Ref<Skerry::Session> Session() const = 0;
    virtual std::optional<Skerry::Consents::Consent> AgeCheckConsent() const = 0;
    // Each subscription sends the age. Ticks and completes, or fails with a SkerryConsentException.
    virtual Observable<> SetPlayerAgeAsObservable(int age) = 0;
};
