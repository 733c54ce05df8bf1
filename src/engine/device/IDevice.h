#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Owner.h"
#include "engine/base/Signal.h"

enum class NetworkReachability { NotReachable, CarrierData, LocalNetwork };

enum class HapticPattern {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    None,
};

enum class DeviceOutcome { Succeeded, Failed, Cancelled };

// The end of something that the device was asked to do. The text is the result, or the reason for a failure.
struct DeviceAnswer {
    DeviceOutcome outcome = DeviceOutcome::Succeeded;
    std::string text;

    bool Succeeded() const { return outcome == DeviceOutcome::Succeeded; }
};

// What does not change during a run.
struct DeviceProfile {
    // Such as "en" and "GB".
    std::string language;
    std::string region;
    int utcOffsetMinutes = 0;
    std::string manufacturer;
    std::string model;
    std::string operatingSystem;
    bool hasHaptics = false;
    // The account network that the system offers: "google", "apple", or empty for none.
    std::string signInNetwork;
    // Whether the system holds an account on that network to sign in with. A computer holds none.
    bool hasAccount = true;
};

// A question or notice in the system's own style.
struct DeviceDialog {
    struct Link {
        std::string label;
        std::string url;
    };

    std::string title;
    std::string message;
    std::vector<std::string> buttons;
    std::vector<Link> links;
    std::function<void(const std::string& url)> onLinkOpened;
    // Shown above a link's address when it could not be opened, as on a computer without a browser.
    std::string linkNotOpened;
};

struct DeviceNotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;
};

struct DeviceNotification {
    std::optional<int> id;
    std::string channel;
    std::string title;
    std::string body;
    // Handed back when the notification starts the app.
    std::string intentData;
    std::string smallIcon;
    std::string largeIcon;
    int badgeNumber = 0;
    std::int64_t deliveryUtcMilliseconds = 0;
};

// The device's local notifications. What is scheduled outlasts the run.
class IDeviceNotifications {
public:
    virtual ~IDeviceNotifications() = default;

    virtual bool IsAuthorized() const = 0;
    virtual void RegisterChannel(const DeviceNotificationChannel& channel) = 0;
    // Replaces one with the same id. Returns the id, a fresh one when it had none.
    virtual int Schedule(DeviceNotification notification) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void Dismiss(int id) = 0;
    virtual void DismissAllDisplayed() = 0;
    // The notification that the player tapped to open the app.
    virtual std::optional<DeviceNotification> LaunchedFrom() const = 0;

    Signal<const DeviceNotification&> Received;
};

// All that the game asks of the phone or computer it runs on. Callbacks come in a later frame, on the main thread, and
// not at all once their owner has gone.
class IDevice {
public:
    using Callback = std::function<void(const DeviceAnswer&)>;

    virtual ~IDevice() = default;

    virtual const DeviceProfile& Profile() const = 0;
    virtual std::string DeviceId() = 0;
    // Changes when the game's data is wiped.
    virtual std::string InstallationId() = 0;
    virtual NetworkReachability Reachability() const = 0;
    // From 0 to 100.
    virtual int MediaVolume() const = 0;
    virtual bool HasHeadset() const = 0;

    virtual void PlayHaptic(HapticPattern pattern) = 0;
    virtual void SetKeepAwake(bool keepAwake) = 0;
    virtual void CopyToClipboard(const std::string& text) = 0;
    // Opens an http, https or mailto address in another app. False for any other address.
    virtual bool OpenUrl(const std::string& url) = 0;
    // Opens an http or https page over the game, and reports it shown (true) and then hidden (false).
    virtual void OpenBrowser(const std::string& url, Owner owner, std::function<void(bool shown)> onChanged) = 0;
    // Answers the index of the button that was pressed. Dialogs show one at a time, in order.
    virtual void ShowDialog(DeviceDialog dialog, Owner owner, std::function<void(int button)> onAnswer) = 0;

    // The system's protected storage, for what must not lie among the settings. A missing key reads as empty.
    virtual std::string GetSecret(const std::string& key) const = 0;
    virtual void SetSecret(const std::string& key, const std::string& value) = 0;

    // Asks the player, and succeeds with the account's token on that network, such as "google".
    virtual void SignIn(const std::string& network, Owner owner, Callback onDone) = 0;
    // The system keeps a player signed in from run to run. Empty when nobody is.
    virtual std::string SignedInToken(const std::string& network) const = 0;
    virtual void SignOut(const std::string& network) = 0;
    // Succeeds with the store's receipt.
    virtual void Purchase(const std::string& productId, Owner owner, Callback onDone) = 0;
    // Succeeds when the advert was watched to its end.
    virtual void ShowAd(const std::string& placement, Owner owner, Callback onDone) = 0;
    virtual void RequestPushToken(Owner owner, Callback onDone) = 0;
    virtual void RequestReview(Owner owner, Callback onDone) = 0;

    // A problem that the game survived, for the crash-reporting service.
    virtual void ReportCrash(const std::string& description) = 0;
    virtual void SetCrashUserId(const std::string& userId) = 0;
    // Whether the service may also collect usage figures, and under which id.
    virtual void SetCrashAnalytics(bool enabled, const std::string& userId) = 0;
    virtual void SetCrashReportsEnabled(bool enabled) = 0;
    // What the crash-reporting service was told: empty before it knows the player.
    virtual std::string CrashUserId() const = 0;
    virtual bool CrashReportsEnabled() const = 0;
    virtual bool CrashAnalyticsEnabled() const = 0;

    virtual IDeviceNotifications& Notifications() = 0;

    // The payload of a push message.
    Signal<const std::string&> PushReceived;
};
