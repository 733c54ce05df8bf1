#pragma once

#include <string>

#include "backend/kit/Service.h"
#include "engine/base/Delegate.h"

namespace Skerry {

// Registers the device for push messages, and reports which campaign's message was tapped.
class PushNotifications : public Service {
public:
    // The code is the HTTP status, 0 when there was none.
    using ErrorCallback = Delegate<void(int code, const std::string& message)>;

    PushNotifications(Session& session, std::string deviceToken);

    // Unregisters instead while the device has notifications switched off.
    void RegisterDevice(Delegate<> onSuccess, ErrorCallback onError);
    void UnregisterDevice(Delegate<> onSuccess, ErrorCallback onError);
    void NotificationClicked(const std::string& campaignId, Delegate<> onSuccess, ErrorCallback onError);

private:
    void Tell(Call call, Delegate<> onSuccess, ErrorCallback onError);

    std::string m_deviceToken;
};

} // namespace Skerry
