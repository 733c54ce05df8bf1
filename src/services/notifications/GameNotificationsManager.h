#pragma once

#include <optional>
#include <string>
#include "app/loader/IdleService.h"

class IGameNotificationsManager {
public:
    virtual ~IGameNotificationsManager() = default;

    virtual bool NotificationsAllowed() const = 0;
    // The title of the notification that the app was opened from, if it was.
    virtual std::optional<std::string> StartedFromNotification() const = 0;
};

// Schedules the local notifications that features ask for. TODO(notifications): it schedules none.
class GameNotificationsManager : public IdleService, public IGameNotificationsManager {
    DESCRIBED(GameNotificationsManager, IdleService)

public:
    bool NotificationsAllowed() const override { return false; }
    std::optional<std::string> StartedFromNotification() const override { return std::nullopt; }
};
