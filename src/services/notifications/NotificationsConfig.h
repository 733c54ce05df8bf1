#pragma once

#include <string>
#include <vector>

#include "config/remote/SkerryConfigWrapper.h"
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

// Which local notifications there are, with their texts and device ids.
class NotificationsConfig : public SkerryConfigWrapper<NotificationsConfigData> {
    DESCRIBED(NotificationsConfig, SkerryConfigWrapperBase)

public:
    // Null for an id without an entry.
    const NotificationsConfigData::LocalNotificationData* GetNotificationData(const std::string& id) const;

    std::string RuleName() const override { return "Notifications Config"; }
    std::string ConfigName() const override { return "NotificationsConfigData"; }
};
