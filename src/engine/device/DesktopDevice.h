#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/device/DesktopNotifications.h"
#include "engine/device/IDevice.h"

// The services of a phone for which a computer only has a stand-in.
// Browser stands for the program that opens web pages.
enum class DeviceService { SignIn, Purchase, Ad, PushToken, Review, Browser };

// A computer playing the part of a phone. Until AttachToHost() it is a fixed English device that touches nothing
// outside the process, so that tests repeat exactly; they steer it, and read back what it was asked to do.
class DesktopDevice final : public IDevice {
public:
    // What the game has asked for, oldest first.
    struct History {
        std::vector<HapticPattern> haptics;
        std::vector<std::string> openedUrls;
        std::vector<DeviceService> services;
        std::vector<std::string> crashReports;
        std::string crashUserId;
        // None while collecting is off.
        std::optional<std::string> crashAnalyticsUserId;
        std::string clipboard;
        bool keepsAwake = false;
    };

    static DesktopDevice& Current();
    // The language that the computer's settings ask for, such as "de"; empty when they name none.
    static std::string HostLanguage();

    DesktopDevice();

    // Takes on the computer's locale, time zone and names, and from now on really opens links and copies text.
    void AttachToHost();
    // Delivers the answers and notifications that are due.
    void Update();

    void SetProfile(DeviceProfile profile) { m_profile = std::move(profile); }
    // While the device is not reachable, no request leaves it.
    void SetReachability(NetworkReachability reachability) { m_reachability = reachability; }
    void SetOutcome(DeviceService service, DeviceOutcome outcome) { m_outcomes[service] = outcome; }
    // Whose account SignIn() answers with. Two devices with one name reach one account.
    void SetAccountName(std::string name) { m_accountName = std::move(name); }
    void SetSoundHardware(int mediaVolume, bool hasHeadset);
    const History& Asked() const { return m_history; }

    // The dialog that waits for an answer, or null. The game draws it, and redraws on DialogChanged.
    const DeviceDialog* OpenDialog() const;
    void AnswerDialog(int button);
    Signal<> DialogChanged;

    const DeviceProfile& Profile() const override { return m_profile; }
    std::string DeviceId() override;
    std::string InstallationId() override;
    NetworkReachability Reachability() const override { return m_reachability; }
    int MediaVolume() const override { return m_mediaVolume; }
    bool HasHeadset() const override { return m_hasHeadset; }

    void PlayHaptic(HapticPattern pattern) override { m_history.haptics.push_back(pattern); }
    void SetKeepAwake(bool keepAwake) override;
    void CopyToClipboard(const std::string& text) override;
    bool OpenUrl(const std::string& url) override;
    void OpenBrowser(const std::string& url, Owner owner, std::function<void(bool shown)> onChanged) override;
    void ShowDialog(DeviceDialog dialog, Owner owner, std::function<void(int button)> onAnswer) override;

    std::string GetSecret(const std::string& key) const override;
    void SetSecret(const std::string& key, const std::string& value) override;

    void SignIn(const std::string& network, Owner owner, Callback onDone) override;
    std::string SignedInToken(const std::string& network) const override;
    void SignOut(const std::string& network) override;
    void Purchase(const std::string& productId, Owner owner, Callback onDone) override;
    void ShowAd(const std::string& placement, Owner owner, Callback onDone) override;
    void RequestPushToken(Owner owner, Callback onDone) override;
    void RequestReview(Owner owner, Callback onDone) override;

    void ReportCrash(const std::string& description) override;
    void SetCrashUserId(const std::string& userId) override { m_history.crashUserId = userId; }
    void SetCrashAnalytics(bool enabled, const std::string& userId) override {
        m_history.crashAnalyticsUserId = enabled ? std::optional(userId) : std::nullopt;
    }
    void SetCrashReportsEnabled(bool enabled) override { m_reportsCrashes = enabled; }
    std::string CrashUserId() const override { return m_history.crashUserId; }
    bool CrashReportsEnabled() const override { return m_reportsCrashes; }
    bool CrashAnalyticsEnabled() const override { return m_history.crashAnalyticsUserId.has_value(); }

    DesktopNotifications& Notifications() override { return m_notifications; }

private:
    struct Call {
        Owner owner;
        std::function<void()> function;
    };

    struct WaitingDialog {
        DeviceDialog dialog;
        Owner owner;
        std::function<void(int)> onAnswer;
    };

    void Answer(DeviceService service, std::string result, Owner owner, Callback onDone);
    void PassOnToHost();

    DeviceProfile m_profile;
    bool m_attachedToHost = false;
    // What the desktop is yet to be told, once the window has opened.
    bool m_isToKeepAwake = false;
    bool m_isToCopy = false;
    NetworkReachability m_reachability = NetworkReachability::LocalNetwork;
    std::map<DeviceService, DeviceOutcome> m_outcomes;
    std::string m_accountName;
    int m_mediaVolume = 100;
    bool m_hasHeadset = false;
    bool m_reportsCrashes = true;
    History m_history;
    std::vector<Call> m_calls;
    std::deque<WaitingDialog> m_dialogs;
    DesktopNotifications m_notifications;
};
