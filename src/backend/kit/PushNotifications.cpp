/*
 * Tells the backend whether this device takes push messages and which campaign's message was
 * tapped. The public methods each build a Call and pass it to Tell, which sends it through Service
 * and turns the reply into one of the two callbacks.
 */
#include "backend/kit/PushNotifications.h"

#include "backend/kit/DeviceInfo.h"
#include "backend/kit/Session.h"

namespace Skerry {
namespace {

constexpr const char* PushProvider = "FCM";

} // namespace

PushNotifications::PushNotifications(Session& session, std::string deviceToken)
    : Service("PushNotifications", &session), m_deviceToken(std::move(deviceToken)) {
    if (m_deviceToken.empty()) throw std::invalid_argument("Push notifications need a device token");
}

void PushNotifications::RegisterDevice(Delegate<> onSuccess, ErrorCallback onError) {
    // On this branch onSuccess means that the device was unregistered, not registered.
    if (!DeviceInfo::AreRemoteNotificationsEnabled()) return UnregisterDevice(onSuccess, onError);
    Tell({"POST", "push2/1", "devices/register",
          Json::Object({{"messageToken", m_deviceToken}, {"type", PushProvider}})},
         onSuccess, onError);
}

void PushNotifications::UnregisterDevice(Delegate<> onSuccess, ErrorCallback onError) {
    Tell({"POST", "push2/1", "devices/unregister"}, onSuccess, onError);
}

void PushNotifications::NotificationClicked(const std::string& campaignId, Delegate<> onSuccess,
                                            ErrorCallback onError) {
    // An empty id, "." or ".." gives an empty path here; Send then reports status 400 to onError
    // without a request.
    const std::string path = PathWithId("campaigns/", campaignId, "/feedback");
    Tell({"POST", "push2/2", path, Json::Object({{"providerType", PushProvider}})}, onSuccess, onError);
}

void PushNotifications::Tell(Call call, Delegate<> onSuccess, ErrorCallback onError) {
    Send(std::move(call), [=](const Reply& reply) {
        // Success needs status 200 and a JSON object as the body.
        if (reply.Succeeded()) return onSuccess();
        onError(reply.status, reply.message);
    });
}

} // namespace Skerry
