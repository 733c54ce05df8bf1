#pragma once

// The device's push registration, which the session starts after each login.
class IPushNotificationsManager {
public:
    virtual ~IPushNotificationsManager() = default;
    virtual void Initialize() = 0;
    // Follows a change of the player's opt-in.
    virtual void RefreshRegistration() = 0;
};
