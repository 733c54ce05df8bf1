/*
 * Defines what the game sees of local notifications and how Android's service stands behind it.
 * The game gets an empty notification from the platform's CreateNotification, fills it in through
 * the interface and gives it back to ScheduleNotification, which accepts only the type its own
 * platform makes. Delivered ones come back through the NotificationReceived signal. Channels are
 * registered on the Android class itself, as the common interface has no call for them.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Signal.h"
#include "engine/device/IDevice.h"

// One local notification, as the game fills it in before the device takes it.
class IGameNotification {
public:
    virtual ~IGameNotification() = default;

    // Empty until the game sets one or the device assigns one at scheduling.
    virtual std::optional<int> InternalId() const = 0;
    virtual void SetInternalId(std::optional<int> id) = 0;
    virtual std::string Title() const = 0;
    virtual void SetTitle(std::string title) = 0;
    virtual std::string Body() const = 0;
    virtual void SetBody(std::string body) = 0;
    // Reads as nothing; a notification has none.
    virtual std::string Subtitle() const { return {}; }
    // Drops the text, so callers can set a subtitle without asking which platform they run on.
    virtual void SetSubtitle(std::string /*subtitle*/) {}
    virtual std::string Group() const = 0;
    virtual std::optional<int> BadgeNumber() const = 0;
    virtual void SetBadgeNumber(std::optional<int> number) = 0;
    // In local time.
    virtual std::optional<DateTime> DeliveryTime() const = 0;
    virtual void SetDeliveryTime(std::optional<DateTime> time) = 0;
    virtual std::string SmallIcon() const = 0;
    virtual void SetSmallIcon(std::string icon) = 0;
    virtual std::string LargeIcon() const = 0;
    virtual void SetLargeIcon(std::string icon) = 0;
    virtual int Style() const = 0;
    virtual void SetStyle(int style) = 0;
};

// A channel of the device's notifications.
struct GameNotificationChannel {
    // The numbers go to the device as they stand when a channel is registered, so they must not be
    // renumbered; 1 is left out.
    enum class NotificationStyle { None = 0, NoSound = 2, Default = 3, Popup = 4 };
    enum class PrivacyMode { Secret = -1, Private = 0, Public = 1 };

    // Takes just the texts; the other settings start from the defaults below and can be changed
    // before the channel is registered.
    GameNotificationChannel(std::string id, std::string name, std::string description)
        : Id(std::move(id)), Name(std::move(name)), Description(std::move(description)) {}

    std::string Id;
    std::string Name;
    std::string Description;
    bool ShowsBadge = true;
    bool ShowLights = false;
    bool Vibrates = true;
    bool HighPriority = false;
    NotificationStyle Style = NotificationStyle::Popup;
    PrivacyMode Privacy = PrivacyMode::Public;
    std::optional<std::vector<int>> VibrationPattern;
};

// A notification over one record of the device's notification service.
class AndroidGameNotification : public IGameNotification {
public:
    // A value for SetStyle.
    static constexpr int BigTextStyle = 2;

    // Leaves the id empty, so the device picks one at scheduling unless SetInternalId comes first.
    explicit AndroidGameNotification(std::string intentData) { m_record.intentData = std::move(intentData); }
    // Wraps a record that already exists, as for a delivered notification; id and channel are
    // passed separately because the getters read them from their own fields, not from the record.
    AndroidGameNotification(DeviceNotification record, int id, std::string channel);

    std::optional<int> InternalId() const override { return m_internalId; }
    void SetInternalId(std::optional<int> id) override { m_internalId = id; }
    std::string Title() const override { return m_record.title; }
    void SetTitle(std::string title) override { m_record.title = std::move(title); }
    std::string Body() const override { return m_record.body; }
    void SetBody(std::string body) override { m_record.body = std::move(body); }
    // The group is the channel, so changing DeliveredChannel changes both.
    std::string Group() const override { return DeliveredChannel; }
    // -1 on the record means none.
    std::optional<int> BadgeNumber() const override;
    // No number is stored as -1, while 0 stays a real value that BadgeNumber returns.
    void SetBadgeNumber(std::optional<int> number) override { m_record.badgeNumber = number.value_or(-1); }
    std::optional<DateTime> DeliveryTime() const override;
    // Throws std::invalid_argument for none.
    void SetDeliveryTime(std::optional<DateTime> time) override;
    std::string SmallIcon() const override { return m_record.smallIcon; }
    void SetSmallIcon(std::string icon) override { m_record.smallIcon = std::move(icon); }
    std::string LargeIcon() const override { return m_record.largeIcon; }
    void SetLargeIcon(std::string icon) override { m_record.largeIcon = std::move(icon); }
    int Style() const override { return m_style; }
    void SetStyle(int style) override { m_style = style; }

    // The id and channel in here may lag behind InternalId and DeliveredChannel;
    // ScheduleNotification sets them on its own copy.
    const DeviceNotification& Record() const { return m_record; }

    std::string DeliveredChannel;
    // Turns true once the service has taken the notification; cancelling does not turn it back.
    bool Scheduled = false;

private:
    DeviceNotification m_record;
    // The id that counts for scheduling; the one inside m_record is overwritten by it.
    std::optional<int> m_internalId;
    int m_style = 0;
};

// The device's side of the local notifications.
class IGameNotificationsPlatform {
public:
    virtual ~IGameNotificationsPlatform() = default;

    // Raised for each notification that the device reports as delivered, with a wrapper made for
    // that call.
    Signal<const std::shared_ptr<IGameNotification>&> NotificationReceived;

    virtual std::shared_ptr<IGameNotification> CreateNotification(const std::string& intentData) = 0;
    virtual void ScheduleNotification(const std::shared_ptr<IGameNotification>& notification) = 0;
    virtual void CancelNotification(int id) = 0;
    virtual void DismissNotification(int id) = 0;
    virtual void CancelAllScheduledNotifications() = 0;
    virtual void DismissAllDisplayedNotifications() = 0;
    virtual void OnForeground() = 0;
    virtual void OnBackground() = 0;
    virtual bool Authorized() const = 0;
    // The answer may come before this call returns, so whatever onAnswer needs must be ready
    // beforehand.
    virtual void AskForAuthorization(std::function<void(bool granted)> onAnswer) = 0;
    virtual bool StartedFromNotification() const = 0;
    // With the title of the notification that opened the app.
    virtual bool StartedFromNotification(std::string& title) const = 0;
};

// The platform over the device's notification service, which on a computer hands them to the desktop's.
class AndroidNotificationsPlatform : public IGameNotificationsPlatform {
public:
    // Starts listening at once, so deliveries are signalled from construction on.
    explicit AndroidNotificationsPlatform(IDeviceNotifications& service);
    ~AndroidNotificationsPlatform() override;

    std::shared_ptr<IGameNotification> CreateNotification(const std::string& intentData) override;
    // Throws std::invalid_argument for a missing notification or one of another platform.
    void ScheduleNotification(const std::shared_ptr<IGameNotification>& notification) override;
    void CancelNotification(int id) override { m_service.Cancel(id); }
    void DismissNotification(int id) override { m_service.Dismiss(id); }
    void CancelAllScheduledNotifications() override { m_service.CancelAllScheduled(); }
    void DismissAllDisplayedNotifications() override { m_service.DismissAllDisplayed(); }
    // Nothing to do on either change of focus: scheduling goes straight to the service.
    void OnForeground() override {}
    void OnBackground() override {}
    bool Authorized() const override { return true; }
    // Answers yes within the call, in step with Authorized; no question is shown from here.
    void AskForAuthorization(std::function<void(bool granted)> onAnswer) override { onAnswer(true); }
    bool StartedFromNotification() const override { return m_service.LaunchedFrom().has_value(); }
    bool StartedFromNotification(std::string& title) const override;
    void RegisterChannel(const GameNotificationChannel& channel);

    // Copied into a notification when it is created, so a change reaches later ones and leaves
    // those already made on their old channel.
    std::string DefaultChannelId;

private:
    // Held by reference, not owned: the service must outlive the platform.
    IDeviceNotifications& m_service;
    // Ends the subscription to Received together with the platform, whose address the handler
    // holds.
    Lifetime m_listening;
};
