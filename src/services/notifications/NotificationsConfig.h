#pragma once

#include <string>
#include <vector>

#include "app/parameters/SkerryConfigWrapper.h"
#include "engine/reflect/Described.h"

struct NotificationsConfigData {
    DESCRIBED(NotificationsConfigData)

    struct LocalNotificationData {
        DESCRIBED(LocalNotificationData)

        // What a request names.
        std::string Id;
        bool Enabled = false;
        // The device shows one notification for each.
        int InternalId = 0;
        // Text ids.
        std::string Title;
        std::string Message;
    };

    std::string Id;
    bool NotificationsEnabled = false;
    int MinutesBeforeEndNotification = 0;
    // The levels after which the player may be asked for permission.
    std::vector<int> PermissionQuerySagaLevels;
    std::vector<LocalNotificationData> Notifications;
};

// Which local notifications there are. TODO(notifications): none is authored.
class NotificationsConfig : public SkerryConfigWrapper<NotificationsConfigData> {
    DESCRIBED(NotificationsConfig, SkerryConfigWrapperBase)

public:
    std::string RuleName() const override { return "Notifications Config"; }
    std::string ConfigName() const override { return "NotificationsConfigData"; }
};
