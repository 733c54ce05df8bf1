/*
 * Keeps the scheduled notifications, saves them as JSON in the key-value store and shows them when
 * their time comes. While the game runs, DeliverDue() moves them from m_scheduled to m_displayed
 * and signals Received. If the desktop can do it, a systemd timer is also started for each one, so
 * that it appears even after the game has gone. Changes to m_scheduled are followed by Store(),
 * and the desktop's timers are matched to notifications by their id alone.
 */
#include "engine/device/DesktopNotifications.h"

#include <algorithm>

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "engine/device/KeyValueStore.h"
#include "engine/device/Process.h"
#include "engine/scene/Time.h"

namespace {

constexpr std::string_view StoreKey = "device.notifications";
// Above the ids that the game chooses for itself.
constexpr int FirstFreshId = 1'000'000;

// The id must be set, since it is dereferenced; Schedule() sees to that before it stores anything.
Json ToJson(const DeviceNotification& notification) {
    return Json::Object({{"id", *notification.id},
                         {"channel", notification.channel},
                         {"title", notification.title},
                         {"body", notification.body},
                         {"intentData", notification.intentData},
                         {"badgeNumber", notification.badgeNumber},
                         {"delivery", notification.deliveryUtcMilliseconds}});
}

// Missing fields get defaults. Without a delivery time the entry counts as long due and is
// displayed at the next start.
DeviceNotification FromJson(const Json& json) {
    return {.id = json["id"].IntOr(0),
            .channel = json["channel"].StringOr(""),
            .title = json["title"].StringOr(""),
            .body = json["body"].StringOr(""),
            .intentData = json["intentData"].StringOr(""),
            .badgeNumber = json["badgeNumber"].IntOr(0),
            .deliveryUtcMilliseconds = json["delivery"].Int64Or(0)};
}

void Remove(std::vector<DeviceNotification>& notifications, int id) {
    std::erase_if(notifications, [id](const DeviceNotification& notification) { return notification.id == id; });
}

bool IsDue(const DeviceNotification& notification) {
    return notification.deliveryUtcMilliseconds <= Time::UtcMilliseconds();
}

// One timer unit of the user's per notification id, so that a later one of the same id replaces it.
std::string UnitOf(int id) {
    return "slingcart-notification-" + std::to_string(id);
}

// Looks through the folders of PATH in order. Empty entries are skipped, and an unset PATH finds
// nothing.
bool IsOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    for (const std::string& folder : Strings::Split(path ? path : "", ":")) {
        if (!folder.empty() && Files::Exists(Files::Join(folder, program))) return true;
    }
    return false;
}

// The timer service reads "%" and "$" in a command as its own; doubled, they stand for themselves.
std::string Literal(const std::string& text) {
    // "50% off" is passed as "50%% off" and "$5" as "$$5".
    return Strings::Replace(Strings::Replace(text, "%", "%%"), "$", "$$");
}

} // namespace

void DesktopNotifications::AttachToDesktop() {
    // All three programs are needed: one to show, one to start timers and one to stop them.
    if (!IsOnPath("notify-send") || !IsOnPath("systemd-run") || !IsOnPath("systemctl")) return;
    // Degraded or starting still runs timers; without a user's session there is no answer at all.
    const std::string state = Process::Run({"systemctl", "--user", "is-system-running"}).output;
    m_toDesktop = state.starts_with("running") || state.starts_with("degraded") || state.starts_with("starting");
}

void DesktopNotifications::HandToDesktop(const DeviceNotification& notification) const {
    if (!m_toDesktop || !m_authorized) return;
    // Whole seconds, truncated: 1,999 milliseconds become 1. With less than a second left no timer
    // is started, and the notification is left to DeliverDue().
    const std::int64_t seconds = (notification.deliveryUtcMilliseconds - Time::UtcMilliseconds()) / 1000;
    if (seconds <= 0) return;
    // An earlier timer of this id would still hold the unit name, and systemd-run refuses a name
    // in use.
    WithdrawFromDesktop(*notification.id);
    Process::Start({"systemd-run", "--user", "--quiet", "--collect", "--unit=" + UnitOf(*notification.id),
                    "--on-active=" + std::to_string(seconds) + "s", "--timer-property=AccuracySec=1s", "notify-send",
                    "--app-name=Slingcart", "--", Literal(notification.title), Literal(notification.body)});
}

void DesktopNotifications::WithdrawFromDesktop(int id) const {
    // Stopping the timer unit is enough to keep the command from being started later.
    if (m_toDesktop) Process::Run({"systemctl", "--user", "stop", "--quiet", UnitOf(id) + ".timer"});
}

DesktopNotifications::DesktopNotifications() {
    const std::optional<Json> stored = Json::TryParse(KeyValueStore::GetString(StoreKey));
    if (!stored || !stored->IsArray()) return;
    for (const Json& entry : stored->Items()) {
        // What fell due while the game was not running goes straight to m_displayed, without the
        // Received signal.
        const DeviceNotification notification = FromJson(entry);
        (IsDue(notification) ? m_displayed : m_scheduled).push_back(notification);
    }
    // Writes the list without the entries just displayed, so that the next start does not display
    // them again.
    Store();
}

int DesktopNotifications::Schedule(DeviceNotification notification) {
    // Becomes one more than the highest scheduled id, but at least FirstFreshId: with 5 and
    // 1,000,000 scheduled the next is 1,000,001.
    int freshId = FirstFreshId;
    for (const DeviceNotification& other : m_scheduled)
        freshId = std::max(freshId, *other.id + 1);
    const int id = notification.id.value_or(freshId);
    // Must precede the calls below, which read the id from the notification.
    notification.id = id;
    // Scheduling an id again replaces the earlier notification instead of adding a second one.
    Remove(m_scheduled, id);
    HandToDesktop(notification);
    m_scheduled.push_back(std::move(notification));
    Store();
    return id;
}

void DesktopNotifications::Cancel(int id) {
    WithdrawFromDesktop(id);
    Remove(m_scheduled, id);
    Store();
}

void DesktopNotifications::CancelAllScheduled() {
    // The timers are stopped first, because their ids are known only from the list that is cleared
    // next.
    for (const DeviceNotification& notification : m_scheduled)
        WithdrawFromDesktop(*notification.id);
    m_scheduled.clear();
    Store();
}

void DesktopNotifications::Dismiss(int id) {
    // Displayed notifications are not stored, so nothing needs saving here.
    Remove(m_displayed, id);
}

void DesktopNotifications::DeliverDue() {
    // Takes at most one notification per call, the first due in list order; others that are due
    // wait for the following calls.
    const auto due = std::ranges::find_if(m_scheduled, IsDue);
    if (due == m_scheduled.end()) return;
    // A copy, because Remove() erases the element that the iterator points to.
    const DeviceNotification notification = *due;
    // The desktop's timer shows it as well, as it would once the game had gone.
    Remove(m_scheduled, *notification.id);
    Store();
    // Without authorization the notification has already left the schedule and is dropped unseen.
    if (!m_authorized) return;
    m_displayed.push_back(notification);
    // Comes last, when both lists are settled and no iterator is in use, so listeners may schedule
    // or cancel from here.
    Received(notification);
}

// Saves m_scheduled alone and replaces the stored list as a whole.
void DesktopNotifications::Store() const {
    Json list = Json::Array();
    for (const DeviceNotification& notification : m_scheduled)
        list.Add(ToJson(notification));
    KeyValueStore::SetString(StoreKey, list.Dump());
}
