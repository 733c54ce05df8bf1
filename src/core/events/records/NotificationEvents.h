#pragma once

#include "core/events/EventManager.h"
#include "engine/base/DateTime.h"
#include "engine/base/Format.h"

// Asks for a local notification. The id names its configuration, which the overrides replace where they are set.
struct NotificationRequestEvent : EventManager::Event {
    std::string ToString() const {
        return Format("NotificationId: {0}\nDeliveryTime: {1}", NotificationId, DeliveryTime);
    }

    std::string NotificationId;
    std::string TitleOverride;
    std::string MessageOverride;
    int InternalIdOverride = 0;
    DateTime DeliveryTime;
};

struct NotificationCancelEvent : EventManager::Event {
    std::string NotificationId;
    int InternalNotificationId = 0;
};
