#pragma once

#include "engine/base/Object.h"
#include "engine/reflect/Described.h"

class IPushNotificationsManager {
public:
    virtual ~IPushNotificationsManager() = default;
    virtual void Initialize() = 0;
    // Follows a change of the player's opt-in.
    virtual void RefreshRegistration() = 0;
};

// Registers the device for push messages.
class DevicePushNotificationsManager : public Object, public IPushNotificationsManager {
    DESCRIBED(DevicePushNotificationsManager, Object)

public:
    void Initialize() override {}          // TODO(push)
    void RefreshRegistration() override {} // TODO(push)
};

// Keeps the push messages that have arrived. TODO(push)
class RemoteNotificationManager : public Object {
    DESCRIBED(RemoteNotificationManager, Object)
};
