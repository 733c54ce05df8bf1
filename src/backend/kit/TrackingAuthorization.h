#pragma once

#include "backend/kit/Service.h"
#include "engine/base/Delegate.h"

namespace Skerry {

// The device's permission to track the player. This platform has no such prompt, so it is always given.
class TrackingAuthorization : public Service {
public:
    enum class Status { NotDetermined, Restricted, Denied, Authorized };

    TrackingAuthorization() : Service("TrackingAuthorization", {}) {}

    static bool IsAvailable() { return false; }
    static Status GetStatus() { return Status::Authorized; }

    void RequestAuthorization(Delegate<void(Status)> onComplete) {
        PostEvent([onComplete] { onComplete(GetStatus()); });
    }
};

} // namespace Skerry
