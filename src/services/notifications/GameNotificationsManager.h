#pragma once

#include <optional>
#include <string>
#include "app/loader/IdleService.h"
#include "engine/base/Delegate.h"
#include "engine/inject/Inject.h"

class IUserPrefs;

class IGameNotificationsManager {
public:
    virtual ~IGameNotificationsManager() = default;

    // The player's opt-in, as far as the device lets it count.
    virtual bool NotificationsAllowed() const = 0;
    // The remote switch for all of them.
    virtual bool NotificationsEnabled() const = 0;
    // Asks the device first when the player opts in. From the popup, the answer is noted as given either way.
    virtual void SetNotificationsPermission(bool enabled, bool fromPopup, Delegate<> callback) = 0;
    // The title of the notification that the app was opened from, if it was.
    virtual std::optional<std::string> StartedFromNotification() const = 0;
};

// Schedules the local notifications that features ask for. TODO(notifications): it schedules none.
class GameNotificationsManager : public IdleService, public IGameNotificationsManager {
    DESCRIBED(GameNotificationsManager, IdleService)

public:
    static constexpr const char* NotificationsEnabledKey = "NotificationsEnabled";
    static constexpr const char* PermissionGivenKey = "NotificationPermissionGiven";

    bool NotificationsAllowed() const override { return false; }
    bool NotificationsEnabled() const override { return false; }
    // The desktop has no permission of its own to ask for, so the answer is the player's.
    void SetNotificationsPermission(bool enabled, bool fromPopup, Delegate<> callback) override;
    std::optional<std::string> StartedFromNotification() const override { return std::nullopt; }

private:
    Inject<IUserPrefs> m_userPrefs;
};
