#pragma once

#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "backend/session/IPushNotificationsManager.h"
#include "engine/async/ReactiveValue.h"
#include "engine/async/Subscription.h"
#include "engine/base/Object.h"
#include "engine/inject/Inject.h"
#include "engine/reflect/Described.h"
#include "engine/scene/Behaviour.h"

class IGameNotificationsManager;
class SkerryServices;
namespace Skerry {
class PushNotifications;
}

// The bridge to the device's push service: one registration for the run, its status and last token, and every
// callback of the service moved onto the main thread through a queue that runs once a frame.
class KestromNotifications {
public:
    enum class Status { Unregistered, Pending, Registered };
    enum class ErrorType { InvalidState, SystemError, AuthorizationDeclined };

    using TokenCallback = std::function<void(const std::string& token, bool enabled)>;
    using NotificationCallback = std::function<void(const std::string& payload)>;
    using ErrorCallback = std::function<void(ErrorType, const std::string& message)>;

    // The calls of the service, run in order in the frame after they came.
    class NotificationsQueue : public Behaviour {
        DESCRIBED(NotificationsQueue, Behaviour)

    public:
        static constexpr const char* ObjectName = "KestromNotificationsEventsHandlersQueue";

        void Enqueue(std::function<void()> action);
        static Ref<NotificationsQueue> Instance();

        std::vector<std::function<void()>> OnForeground;
        std::vector<std::function<void()>> OnApplicationQuitEvent;

    private:
        void OnFrame() override;
        void OnAppPause(bool paused) override;
        void OnAppQuit() override;

        std::mutex m_lock;
        std::vector<std::function<void()>> _callbacks;
    };

    // Throws std::invalid_argument without all three callbacks.
    static void Register(TokenCallback onTokenReceived, NotificationCallback onNotification, ErrorCallback onError);
    static Status CurrentStatus();

private:
    static void OnToken(const std::string& token, bool enabled);
    static void OnRegistrationFailed(ErrorType type, const std::string& message);
    static void OnNotification(const std::string& payload);
};

// A push message that has come.
class INotification {
public:
    virtual ~INotification() = default;
    virtual std::string Title() const = 0;
    virtual std::string Body() const = 0;
    virtual std::string CampaignId() const = 0;
    virtual bool IsClicked() const = 0;
};

class IRemoteNotificationManager {
public:
    virtual ~IRemoteNotificationManager() = default;
    virtual int Count() const = 0;
    // Null for a payload that is no JSON object.
    virtual std::shared_ptr<INotification> ProcessNotification(const std::string& payload) = 0;
    virtual std::shared_ptr<INotification> Find(const std::function<bool(const INotification&)>& filter) const = 0;
    virtual void Consume(const std::shared_ptr<INotification>& notification) = 0;
};

// Keeps the push messages of the run, in the order in which they came.
class RemoteNotificationManager : public Object, public IRemoteNotificationManager {
    DESCRIBED(RemoteNotificationManager, Object)

public:
    struct BaseNotification : INotification {
        std::string CampaignId() const override { return campaignId; }
        bool IsClicked() const override { return clicked; }

        std::string campaignId;
        bool clicked = false;
    };

    struct AndroidNotification : BaseNotification {
        std::string Title() const override { return title; }
        std::string Body() const override { return body; }

        std::string title;
        std::string body;
    };

    int Count() const override { return static_cast<int>(m_notifications.size()); }
    std::shared_ptr<INotification> ProcessNotification(const std::string& payload) override;
    std::shared_ptr<INotification> Find(const std::function<bool(const INotification&)>& filter) const override;
    void Consume(const std::shared_ptr<INotification>& notification) override;

private:
    std::list<std::shared_ptr<INotification>> m_notifications;
};

// Registers the device's push token with the backend while the player has reminders on and the consents allow it,
// and unregisters it otherwise; a tapped push message is reported for its campaign.
class DevicePushNotificationsManager : public Object, public IPushNotificationsManager {
    DESCRIBED(DevicePushNotificationsManager, Object)

public:
    enum class State { Uninitialized, Initializing, Initialized };

    DevicePushNotificationsManager();
    ~DevicePushNotificationsManager() override;

    void Initialize() override;
    void RefreshRegistration() override;
    void Dispose() { m_disposables.Clear(); }
    State CurrentState() const { return m_state.Value(); }

private:
    void OnToken(const std::string& token);
    void OnNotification(const std::string& payload);
    void UpdateRegistration();

    Inject<IGameNotificationsManager> m_gameNotificationsManager;
    Inject<SkerryServices> m_skerryServices;
    Inject<IRemoteNotificationManager> m_remoteNotificationManager;
    SubscriptionBag m_disposables;
    ReactiveValue<State> m_state{State::Uninitialized};
    std::shared_ptr<Skerry::PushNotifications> m_pushNotifications;
};

// For runs without the device's push service: registers nothing.
class EditorPushNotificationsManager : public IPushNotificationsManager {
public:
    void Initialize() override {}
    void RefreshRegistration() override {}
};
