#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/services/IInitializable.h"
#include "engine/async/Subscription.h"
#include "engine/base/DateTime.h"
#include "engine/base/Delegate.h"
#include "engine/base/Object.h"
#include "engine/inject/Inject.h"
#include "engine/inject/ServiceHooks.h"
#include "engine/reflect/Described.h"
#include "services/notifications/NotificationsPlatform.h"

class CoreProgressBase;
class IUserPrefs;
class InternalMailbox;
class NotificationsConfig;
struct NotificationCancelEvent;
struct NotificationRequestEvent;

class IGameNotificationsManager {
public:
    virtual ~IGameNotificationsManager() = default;

    // The player's opt-in, as far as the device lets it count.
    virtual bool NotificationsAllowed() const = 0;
    // The remote switch for all of them.
    virtual bool NotificationsEnabled() const = 0;
    // Whether the player's consents let the device be sent push messages.
    virtual bool NotificationsEligible() const = 0;
    virtual void ScheduleTestNotification() = 0;
    // Asks the device first when the player opts in. From the popup, the answer is noted as given either way.
    virtual void SetNotificationsPermission(bool enabled, bool fromPopup, Delegate<> callback) = 0;
    // The title of the notification that the app was opened from, if it was.
    virtual std::optional<std::string> StartedFromNotification() const = 0;
};

// A notification that waits for the app to leave the foreground.
struct PendingNotification {
    // Throws std::invalid_argument for a missing notification.
    PendingNotification(std::string id, std::shared_ptr<IGameNotification> notification);
    std::string ToString() const;

    std::string Id;
    std::shared_ptr<IGameNotification> Notification;
};

// Turns the features' requests into local notifications from the configuration, keeps them while the game is in the
// foreground, and hands them to the device when it leaves: those due within a minute dropped, the rest in order of
// time with their badges numbered. It also keeps the player's opt-in and asks for it on the map.
class GameNotificationsManager : public Object,
                                 public IInitializable,
                                 public IStartable,
                                 public IGameNotificationsManager {
    DESCRIBED(GameNotificationsManager, Object)

public:
    static constexpr const char* NotificationsEnabledKey = "NotificationsEnabled";
    static constexpr const char* PermissionGivenKey = "NotificationPermissionGiven";
    static constexpr const char* PermissionPopupShownKey = "NotificationPermissionPopupShown";
    static constexpr const char* TestNotificationId = "TestNotification";
    static constexpr const char* GenericChannel = "Generic";
    static constexpr TimeSpan MinimumNotificationTime = TimeSpan::FromMinutes(1);

    GameNotificationsManager();
    ~GameNotificationsManager() override;

    bool NotificationsAllowed() const override;
    bool NotificationsEnabled() const override;
    bool NotificationsEligible() const override;
    void ScheduleTestNotification() override;
    void SetNotificationsPermission(bool enabled, bool fromPopup, Delegate<> callback) override;
    std::optional<std::string> StartedFromNotification() const override;

    bool IsInit() const override { return m_initialized; }
    void Init(InitCallback onInitDone) override;
    void BeforeReset() override {}
    void Reset() override {}
    void OnContextStart() override;
    // Throws std::logic_error when called twice.
    void Initialize(const std::vector<GameNotificationChannel>& channels);
    void Dispose();

    bool PermissionGiven() const;
    bool PermissionPopupShown() const;
    void SetPermissionPopupShown(bool shown);
    bool Initialized() const { return m_isPlatformReady; }
    const std::map<int, PendingNotification>& PendingNotifications() const { return m_pendingNotifications; }
    IGameNotificationsPlatform* Platform() const { return m_platform.get(); }

    // Throws std::logic_error before Initialize; null without a platform.
    std::shared_ptr<IGameNotification> CreateNotification();
    void ScheduleNotification(PendingNotification pending, bool forceSchedule);
    void ScheduleAllPendingNotifications();

private:
    void OnNotificationRequested(const NotificationRequestEvent& request);
    void OnNotificationCancelled(const NotificationCancelEvent& cancel);
    void OnApplicationFocus(bool hasFocus);
    void OnForegrounding();
    void ShowPermissionPopupCheck();
    void RequestNotificationPermissionPopup();
    void SetNotificationsPermissionInternal(bool allowed, bool fromPopup);
    // The device said no to the player's yes.
    void ShowDeviceDisabledNotificationsMessage();

    Inject<IUserPrefs> m_userPrefs;
    Inject<NotificationsConfig> m_notificationsConfig;
    Inject<CoreProgressBase> m_coreProgress;
    Inject<InternalMailbox> m_mailbox;
    SubscriptionBag m_disposables;
    bool m_initialized = false;
    bool m_isPlatformReady = false;
    std::unique_ptr<AndroidNotificationsPlatform> m_platform;
    std::map<int, PendingNotification> m_pendingNotifications;
};
