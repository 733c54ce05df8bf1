/*
 * Brings the device's push token and messages to the game and keeps the backend informed of them.
 * The static bridge holds the registration state and puts the device's answers on a frame queue.
 * From there a token reaches the manager's OnToken, which builds the backend object and registers
 * or unregisters the device by the player's settings. A message takes the same queue to
 * OnNotification, is parsed and stored, and is reported to the backend if it was clicked.
 * RefreshRegistration is the entry for later changes of settings, and starts the registration if
 * none was begun.
 */
#include "services/notifications/PushNotifications.h"

#include <stdexcept>

#include "backend/kit/PushNotifications.h"
#include "backend/kit/Session.h"
#include "backend/session/SkerryServices.h"
#include "core/util/logging/Debug.h"
#include "engine/base/Format.h"
#include "engine/base/Json.h"
#include "engine/base/PerRun.h"
#include "engine/device/Device.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "services/notifications/GameNotificationsManager.h"

DESCRIBE(KestromNotifications::NotificationsQueue) {}

DESCRIBE(RemoteNotificationManager) {}

DESCRIBE(DevicePushNotificationsManager) {
    INJECTS(m_gameNotificationsManager, m_skerryServices, m_remoteNotificationManager);
}

namespace {

// What the bridge keeps for the run.
struct Bridge {
    KestromNotifications::TokenCallback _tokenReceived;
    KestromNotifications::ErrorCallback _registrationError;
    KestromNotifications::NotificationCallback _notificationReceived;
    // Moves from Unregistered to Pending to Registered; a failure leads back to Unregistered.
    KestromNotifications::Status _status = KestromNotifications::Status::Unregistered;
    // Kept so that a later Register can be answered without asking the device again.
    std::string _cachedDeviceToken;
    bool _cachedEnabledState = false;
    Ref<KestromNotifications::NotificationsQueue> queue;
    // Holds both the push subscription and the token request; resetting it ends them together.
    Lifetime listening;
};

PerRun<Bridge> s_bridge;

const char* ErrorName(KestromNotifications::ErrorType type) {
    switch (type) {
        case KestromNotifications::ErrorType::InvalidState: return "InvalidState";
        case KestromNotifications::ErrorType::SystemError: return "SystemError";
        default: return "AuthorizationDeclined";
    }
}

} // namespace

Ref<KestromNotifications::NotificationsQueue> KestromNotifications::NotificationsQueue::Instance() {
    // Created on first use and kept across scenes, because a scene change would otherwise destroy
    // the queue with the callbacks waiting in it.
    if (!s_bridge->queue) {
        const Ref<SceneObject> object = SceneObject::Create(ObjectName);
        object->KeepAcrossScenes();
        s_bridge->queue = object->AddComponent<NotificationsQueue>();
    }
    return s_bridge->queue;
}

void KestromNotifications::NotificationsQueue::Enqueue(std::function<void()> action) {
    const std::scoped_lock lock(m_lock);
    _callbacks.push_back(std::move(action));
}

void KestromNotifications::NotificationsQueue::OnFrame() {
    std::vector<std::function<void()>> taken;
    {
        const std::scoped_lock lock(m_lock);
        if (_callbacks.empty()) return;
        // Takes the whole batch under the lock and runs it after the lock is released. An action
        // may thus call Enqueue itself, which would deadlock if the mutex were still held; what it
        // adds runs in the next frame.
        taken.swap(_callbacks);
    }
    for (const auto& action : taken) {
        action();
    }
}

void KestromNotifications::NotificationsQueue::OnAppPause(bool paused) {
    // Only the return from a pause counts. These handlers run right here, not through the queue.
    if (paused) return;
    for (const auto& handler : OnForeground) {
        handler();
    }
}

void KestromNotifications::NotificationsQueue::OnAppQuit() {
    for (const auto& handler : OnApplicationQuitEvent) {
        handler();
    }
}

KestromNotifications::Status KestromNotifications::CurrentStatus() {
    return s_bridge->_status;
}

void KestromNotifications::Register(TokenCallback onTokenReceived, NotificationCallback onNotification,
                                    ErrorCallback onError) {
    // Checked before any state is touched, so a refused call leaves an earlier registration as it
    // was.
    if (!onTokenReceived || !onNotification || !onError) throw std::invalid_argument("KestromNotifications callbacks");
    Bridge& bridge = *s_bridge;
    switch (bridge._status) {
        case Status::Registered:
            bridge._tokenReceived = std::move(onTokenReceived);
            bridge._notificationReceived = std::move(onNotification);
            bridge._registrationError = std::move(onError);
            // Already registered: the new callbacks replace the old, and the cached token is
            // delivered within this call, not a frame later. Callers must be ready for that before
            // they call Register.
            bridge._tokenReceived(bridge._cachedDeviceToken, bridge._cachedEnabledState);
            return;
        // Only the new caller hears of this; the callbacks of the registration under way stay in
        // place.
        case Status::Pending: onError(ErrorType::InvalidState, "Wrong state! Registration is pending!"); return;
        case Status::Unregistered: break;
    }
    const Ref<NotificationsQueue> queue = NotificationsQueue::Instance();
    // Status and callbacks are set before the device is asked, so that an answer arriving during
    // the request finds them and its Registered status is not overwritten with Pending.
    bridge._status = Status::Pending;
    bridge._tokenReceived = std::move(onTokenReceived);
    bridge._notificationReceived = std::move(onNotification);
    bridge._registrationError = std::move(onError);
    // Drops listeners of an earlier, failed attempt; otherwise each push message would be handled
    // twice after a retry.
    bridge.listening.Reset();
    Device::Current().PushReceived.Add(bridge.listening, [](const std::string& payload) { OnNotification(payload); });
    Device::Current().RequestPushToken(bridge.listening, [](const DeviceAnswer& answer) {
        if (answer.Succeeded()) return OnToken(answer.text, true);
        OnRegistrationFailed(ErrorType::SystemError, "The device refused a push token");
    });
    // Stops listening when the app quits, so the device no longer calls into the bridge.
    queue->OnApplicationQuitEvent.push_back([] {
        Debug::Log("Disposing KestromNotifications service");
        s_bridge->listening.Reset();
    });
}

void KestromNotifications::OnToken(const std::string& token, bool enabled) {
    Bridge& bridge = *s_bridge;
    // The status and cached token change at once, while the callback waits for the queue, so
    // CurrentStatus can say Registered a frame before the caller has its token. The queued action
    // holds its own copies and does not depend on later changes to the bridge.
    const TokenCallback callback = bridge._tokenReceived;
    bridge._status = Status::Registered;
    bridge._cachedDeviceToken = token;
    bridge._cachedEnabledState = enabled;
    if (callback) NotificationsQueue::Instance()->Enqueue([callback, token, enabled] { callback(token, enabled); });
}

void KestromNotifications::OnRegistrationFailed(ErrorType type, const std::string& message) {
    Bridge& bridge = *s_bridge;
    // Copied before the bridge is cleared, or there would be nobody left to tell. Back at
    // Unregistered, a new Register may try again.
    const ErrorCallback callback = bridge._registrationError;
    bridge._tokenReceived = nullptr;
    bridge._registrationError = nullptr;
    bridge._notificationReceived = nullptr;
    bridge._status = Status::Unregistered;
    if (callback) NotificationsQueue::Instance()->Enqueue([callback, type, message] { callback(type, message); });
}

void KestromNotifications::OnNotification(const std::string& payload) {
    // Takes the callback in force when the message arrives; without one, the message is dropped.
    const NotificationCallback callback = s_bridge->_notificationReceived;
    if (callback) NotificationsQueue::Instance()->Enqueue([callback, payload] { callback(payload); });
}

std::shared_ptr<INotification> RemoteNotificationManager::ProcessNotification(const std::string& payload) {
    const std::optional<Json> json = Json::TryParse(payload);
    // Text that does not parse and valid JSON of another kind, such as an array, are both refused
    // here, before anything is stored.
    if (!json || !json->IsObject()) {
        Debug::LogWarning("[PushNotificationsManager] A push message that is no JSON object was dropped");
        return nullptr;
    }
    auto notification = std::make_shared<AndroidNotification>();
    // Missing fields fall back to empty texts and not clicked, so {"title":"Hi"} still makes a
    // notification, just one that is not reported as clicked.
    notification->campaignId = (*json)["campaignId"].StringOr("");
    notification->clicked = (*json)["clicked"].BoolOr(false);
    notification->title = (*json)["title"].StringOr("");
    notification->body = (*json)["body"].StringOr("");
    // The list and the caller share one object, which stays listed until Consume is called with
    // it.
    m_notifications.push_back(notification);
    return notification;
}

std::shared_ptr<INotification> RemoteNotificationManager::Find(
    const std::function<bool(const INotification&)>& filter) const {
    // Gives the earliest match, as the list is in order of arrival; the message stays in the list.
    const auto found =
        std::ranges::find_if(m_notifications, [&](const auto& notification) { return filter(*notification); });
    return found == m_notifications.end() ? nullptr : *found;
}

void RemoteNotificationManager::Consume(const std::shared_ptr<INotification>& notification) {
    // Compares pointers, not contents: only the very object from ProcessNotification or Find is
    // removed, and an unknown one changes nothing.
    m_notifications.remove(notification);
}

DevicePushNotificationsManager::DevicePushNotificationsManager() = default;
DevicePushNotificationsManager::~DevicePushNotificationsManager() = default;

void DevicePushNotificationsManager::Initialize() {
    // Later calls do nothing, so the callbacks are registered once per manager.
    if (m_state.Value() != State::Uninitialized) return;
    // Set before Register, which may call OnToken straight away with a cached token; set
    // afterwards, it would turn Initialized back into Initializing.
    m_state.SetValue(State::Initializing);
    // The bridge keeps these callbacks for the run and may hold them longer than this manager
    // lives, so the first two check their owner before using it.
    KestromNotifications::Register(
        [owner = Ref<DevicePushNotificationsManager>(this)](const std::string& token, bool) {
            if (owner) owner->OnToken(token);
        },
        [owner = Ref<DevicePushNotificationsManager>(this)](const std::string& payload) {
            if (owner) owner->OnNotification(payload);
        },
        [](KestromNotifications::ErrorType type, const std::string& message) {
            Debug::LogError(Format("[PushNotificationsManager] Error (type={0}): {1}", ErrorName(type), message));
        });
}

void DevicePushNotificationsManager::RefreshRegistration() {
    // Without a session there is no backend to register with, so not even the device is asked for
    // a token.
    if (!m_skerryServices->Session()) return;
    switch (m_state.Value()) {
        case State::Initialized: return UpdateRegistration();
        // OnToken brings the registration up to date itself once the token is there.
        case State::Initializing: return;
        case State::Uninitialized: return Initialize();
    }
}

void DevicePushNotificationsManager::OnToken(const std::string& token) {
    m_state.SetValue(State::Initialized);
    const Ref<Skerry::Session> session = m_skerryServices->Session();
    if (!session || token.empty()) return;
    // Bound to this session and token; a further token replaces the object before the registration
    // is sent.
    m_pushNotifications = std::make_shared<Skerry::PushNotifications>(*session, token);
    UpdateRegistration();
}

void DevicePushNotificationsManager::UpdateRegistration() {
    if (!m_pushNotifications) return;
    // Builds an error handler around a message format. The lambda keeps only the pointer, so the
    // format must be a string literal or live as long.
    const auto onError = [](const char* format) {
        return [format](int code, const std::string& message) { Debug::LogError(Format(format, code, message)); };
    };
    const Ref<Object> owner = this;
    // Both must hold: a player who has reminders on but whose consents do not allow push messages
    // is unregistered, just like one who turned reminders off.
    if (m_gameNotificationsManager->NotificationsAllowed() && m_gameNotificationsManager->NotificationsEligible()) {
        m_pushNotifications->RegisterDevice(
            {owner, [] {}}, {owner, onError("[PushNotificationsManager] Device registration error (code={0}): {1}")});
    } else {
        m_pushNotifications->UnregisterDevice(
            {owner, [] {}}, {owner, onError("[PushNotificationsManager] Device unregister error (code={0}): {1}")});
    }
}

void DevicePushNotificationsManager::OnNotification(const std::string& payload) {
    const std::shared_ptr<INotification> notification = m_remoteNotificationManager->ProcessNotification(payload);
    // By now a readable message is stored, whether it was clicked or not; only the report to the
    // backend needs the click and an object made by OnToken.
    if (!notification || !notification->IsClicked() || !m_pushNotifications) return;
    m_pushNotifications->NotificationClicked(
        notification->CampaignId(), {this, [] {}},
        {this, [](int code, const std::string& message) {
             Debug::LogError(Format("[PushNotificationsManager] Failed to send notification clicked (code={0}): {1}",
                                    code, message));
         }});
}
