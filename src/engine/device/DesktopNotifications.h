#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/device/IDevice.h"

// Keeps scheduled notifications in the key-value store and "displays" them, in a list, when their time comes. Once
// attached to a desktop that has a notification service and a user's timer service, each scheduled notification also
// waits there, to be shown at its time whether or not the game still runs; without them nothing more is done.
class DesktopNotifications final : public IDeviceNotifications {
public:
    DesktopNotifications();

    bool IsAuthorized() const override { return m_authorized; }
    void RegisterChannel(const DeviceNotificationChannel& channel) override { m_channels.push_back(channel); }
    int Schedule(DeviceNotification notification) override;
    void Cancel(int id) override;
    void CancelAllScheduled() override;
    void Dismiss(int id) override;
    void DismissAllDisplayed() override { m_displayed.clear(); }
    std::optional<DeviceNotification> LaunchedFrom() const override { return m_launchedFrom; }

    void DeliverDue();
    void AttachToDesktop();
    bool DeliversToDesktop() const { return m_toDesktop; }

    void SetAuthorized(bool authorized) { m_authorized = authorized; }
    void SetLaunchedFrom(std::optional<DeviceNotification> notification) { m_launchedFrom = std::move(notification); }
    const std::vector<DeviceNotificationChannel>& Channels() const { return m_channels; }
    const std::vector<DeviceNotification>& Scheduled() const { return m_scheduled; }
    const std::vector<DeviceNotification>& Displayed() const { return m_displayed; }

private:
    void Store() const;
    void HandToDesktop(const DeviceNotification& notification) const;
    void WithdrawFromDesktop(int id) const;

    bool m_authorized = true;
    std::vector<DeviceNotificationChannel> m_channels;
    std::vector<DeviceNotification> m_scheduled;
    std::vector<DeviceNotification> m_displayed;
    std::optional<DeviceNotification> m_launchedFrom;
    bool m_toDesktop = false;
};
