/*
 * Stands in for a phone on a computer: it notes in m_history what the game asks for and queues the
 * answers in m_calls instead of giving them on the spot. Update(), run by a hook in the input
 * phase of a frame, passes pending wishes to the desktop, then runs the queued calls, then
 * delivers notifications. Sign-in, purchases, ads, push tokens and reviews share Answer(), which
 * pairs the outcome set for the service with a text. Ids live in the key-value store and secrets
 * in a JSON file.
 */
#include "engine/device/DesktopDevice.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <utility>

#include <SDL.h>
#include <sys/utsname.h>

#include "engine/base/Crypto.h"
#include "engine/base/Files.h"
#include "engine/base/Guarded.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/base/Strings.h"
#include "engine/device/Device.h"
#include "engine/device/Folders.h"
#include "engine/device/KeyValueStore.h"
#include "engine/device/Process.h"
#include "engine/render/Window.h"
#include "engine/scene/FrameLoop.h"

namespace {

PerRun<DesktopDevice> s_device;

const FrameHook s_update(FramePhase::Input, [] {
    if (DesktopDevice* device = s_device.IfMade()) device->Update();
});

// Never drawn from the run's seed: two players on one server must differ even when their seeds do not.
std::string FreshId() {
    constexpr std::size_t IdLength = 16;
    return Crypto::ToHex(Crypto::IdBytes(IdLength));
}

// The id is drawn on first request and saved at once, so that later runs find the same one.
std::string StoredId(std::string_view key) {
    if (!KeyValueStore::HasKey(key)) {
        KeyValueStore::SetString(key, FreshId());
        KeyValueStore::Save();
    }
    return KeyValueStore::GetString(key);
}

// A computer's stand-in for protected storage: a file of its own that only its owner can read.
std::string SecretsPath() {
    return Files::Join(Folders::Persistent(), "secrets.json");
}

// A file that is absent, unreadable or holds something other than an object counts as an empty
// object, so callers can read and set keys without checking.
Json LoadSecrets() {
    const std::optional<Json> secrets = Json::TryParse(Files::TryRead(SecretsPath()).value_or(""));
    return secrets && secrets->IsObject() ? *secrets : Json::Object();
}

std::string SignInKey(const std::string& network) {
    return "signIn." + network;
}

bool IsWebAddress(const std::string& url) {
    return url.starts_with("https://") || url.starts_with("http://");
}

// As the environment names it, "de_DE.UTF-8" or a list such as "de:en", by the precedence that other programs follow.
std::string HostLocaleName() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        // A variable that is set but empty is passed over like one that is not set.
        if (const char* name = std::getenv(variable); name && *name) return name;
    }
    return "C";
}

// The language and the region, or nothing for the plain "C" locale.
std::vector<std::string> HostLocaleCodes() {
    const std::string name = HostLocaleName();
    // The name is cut at the encoding, modifier or next list entry, then split: "de_DE.UTF-8"
    // gives "de" and "DE", while "de:en" gives only "de".
    std::vector<std::string> codes = Strings::Split(name.substr(0, name.find_first_of(".@:")), "_");
    return codes[0] == "C" || codes[0] == "POSIX" ? std::vector<std::string>() : codes;
}

// With the plain "C" locale the profile keeps the language and region it had; the time offset is
// taken over in either case.
void ReadHostLocale(DeviceProfile& profile) {
    if (const std::vector<std::string> codes = HostLocaleCodes(); !codes.empty()) {
        profile.language = codes[0];
        // A language without a region clears the earlier region, which belonged to another
        // language.
        profile.region = codes.size() > 1 ? codes[1] : "";
    }

    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The offset comes in seconds east of UTC, so 19,800 becomes 330 minutes. It is read only when
    // attaching, so a later change to or from summer time is not followed.
    profile.utcOffsetMinutes = static_cast<int>(local.tm_gmtoff / 60);
}

} // namespace

IDevice& Device::Current() {
    return *s_device;
}

DesktopDevice& DesktopDevice::Current() {
    return *s_device;
}

// Reads the environment directly and needs neither a device nor AttachToHost().
std::string DesktopDevice::HostLanguage() {
    const std::vector<std::string> codes = HostLocaleCodes();
    return codes.empty() ? "" : codes[0];
}

DesktopDevice::DesktopDevice()
    : m_profile{.language = "en",
                .region = "US",
                .manufacturer = "Generic",
                .model = "Desktop",
                .operatingSystem = "Linux",
                .hasHaptics = true,
                .signInNetwork = "google"} {}

// Writes into the current profile, so a SetProfile() after it replaces what was read from the
// computer.
void DesktopDevice::AttachToHost() {
    m_attachedToHost = true;
    m_notifications.AttachToDesktop();
    m_profile.hasHaptics = false;
    // Its stand-in accounts live with the game's own data, so they would not outlast a reinstall.
    m_profile.hasAccount = false;
    ReadHostLocale(m_profile);
    // When uname fails, the system and model names stay as they were.
    if (utsname system{}; uname(&system) == 0) {
        m_profile.operatingSystem = std::string(system.sysname) + " " + system.release;
        m_profile.model = std::string("Desktop ") + system.machine;
    }
}

void DesktopDevice::Update() {
    PassOnToHost();
    // The list is taken out before the loop, because callbacks may ask for more and so append to
    // m_calls. Those new calls run at the next Update().
    for (const Call& call : std::exchange(m_calls, {})) {
        // The answer is dropped when its owner has gone in the meantime, since the callback may
        // refer to it.
        if (call.owner.IsAlive()) Guarded("a device callback", call.function);
    }
    m_notifications.DeliverDue();
}

void DesktopDevice::SetSoundHardware(int mediaVolume, bool hasHeadset) {
    m_mediaVolume = mediaVolume;
    m_hasHeadset = hasHeadset;
}

std::string DesktopDevice::DeviceId() {
    return StoredId("device.id");
}

std::string DesktopDevice::InstallationId() {
    return StoredId("device.installationId");
}

void DesktopDevice::SetKeepAwake(bool keepAwake) {
    m_history.keepsAwake = keepAwake;
    // The wish itself stays in the history and the flag only marks it as not yet passed on.
    // Several wishes before the window opens thus collapse into the last one.
    m_isToKeepAwake = true;
    PassOnToHost();
}

void DesktopDevice::CopyToClipboard(const std::string& text) {
    m_history.clipboard = text;
    m_isToCopy = true;
    PassOnToHost();
}

// The desktop is asked through the window's library, which is the window's alone while it opens on a thread of its
// own; what the game asks meanwhile waits until it has opened.
void DesktopDevice::PassOnToHost() {
    if (!m_attachedToHost || !Window::IsAnyOpen()) return;
    // The exchange clears the flag while reading it, so each wish reaches the desktop once and not
    // at every frame.
    if (std::exchange(m_isToKeepAwake, false))
        m_history.keepsAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    if (std::exchange(m_isToCopy, false)) SDL_SetClipboardText(m_history.clipboard.c_str());
}

bool DesktopDevice::OpenUrl(const std::string& url) {
    // Compared as unsigned, because the bytes of non-ASCII UTF-8 are negative in a signed char and
    // would pass for control characters.
    const bool hasControls = std::ranges::any_of(url, [](unsigned char character) { return character < ' '; });
    // Other schemes are refused before anything is recorded, so openedUrls lists only addresses
    // that passed this test.
    if (hasControls || !(IsWebAddress(url) || url.starts_with("mailto:"))) return false;
    m_history.openedUrls.push_back(url);
    if (!m_attachedToHost) return m_outcomes[DeviceService::Browser] == DeviceOutcome::Succeeded;
    // False on a desktop without the program that opens addresses.
    return Process::Start({"xdg-open", url});
}

void DesktopDevice::OpenBrowser(const std::string& url, Owner owner, std::function<void(bool)> onChanged) {
    // The page opens in a window of its own, so the game is uncovered again at once.
    if (IsWebAddress(url) && OpenUrl(url)) m_calls.push_back({owner, [onChanged] { onChanged(true); }});
    // Queued whether or not the page opened, so the caller always hears a final false. After a
    // success both calls run in order at the same Update(), true and then false.
    m_calls.push_back({owner, [onChanged] { onChanged(false); }});
}

void DesktopDevice::ShowDialog(DeviceDialog dialog, Owner owner, std::function<void(int)> onAnswer) {
    m_dialogs.push_back({std::move(dialog), std::move(owner), std::move(onAnswer)});
    // Only the front dialog is open. One that joins a queue changes nothing on screen, so the
    // signal waits until AnswerDialog() brings it to the front.
    if (m_dialogs.size() == 1) DialogChanged();
}

const DeviceDialog* DesktopDevice::OpenDialog() const {
    return m_dialogs.empty() ? nullptr : &m_dialogs.front().dialog;
}

void DesktopDevice::AnswerDialog(int button) {
    if (m_dialogs.empty()) return;
    // Moved out first, because pop_front destroys the element.
    const WaitingDialog answered = std::move(m_dialogs.front());
    m_dialogs.pop_front();
    // The answer is queued rather than called, so the game's reaction runs from Update() and not
    // inside the click that gave it.
    if (answered.onAnswer) m_calls.push_back({answered.owner, std::bind_front(answered.onAnswer, button)});
    // Comes after the removal, so that listeners asking OpenDialog() get the next dialog or null.
    DialogChanged();
}

std::string DesktopDevice::GetSecret(const std::string& key) const {
    return LoadSecrets().Get(key).StringOr("");
}

// Loads the whole file, changes one key and writes it back. A failed write is logged and not
// thrown, so callers are not told that the value was lost.
void DesktopDevice::SetSecret(const std::string& key, const std::string& value) {
    try {
        Files::Replace(SecretsPath(), LoadSecrets().Set(key, value).Dump());
    } catch (const FileError& error) {
        Log::Warning(std::string("The protected storage was not saved: ") + error.what());
    }
}

void DesktopDevice::SignIn(const std::string& network, Owner owner, Callback onDone) {
    // These failures never reach Answer(), so the attempt does not appear among the history's
    // services.
    if (m_reachability == NetworkReachability::NotReachable || !m_profile.hasAccount) {
        const std::string reason = m_profile.hasAccount ? "No connection" : "No account on this device";
        m_calls.push_back({owner, std::bind_front(onDone, DeviceAnswer{DeviceOutcome::Failed, reason})});
        return;
    }
    // Without a set name the device id serves as the account, so two devices get different
    // accounts. With the name "player1" the token for "google" is "google-player1".
    const std::string account = m_accountName.empty() ? DeviceId() : m_accountName;
    const std::string token = network + "-" + account;
    // Stored before the answer is queued, so SignedInToken() already returns the token when the
    // callback runs.
    if (m_outcomes[DeviceService::SignIn] == DeviceOutcome::Succeeded) SetSecret(SignInKey(network), token);
    Answer(DeviceService::SignIn, token, std::move(owner), std::move(onDone));
}

std::string DesktopDevice::SignedInToken(const std::string& network) const {
    return GetSecret(SignInKey(network));
}

void DesktopDevice::SignOut(const std::string& network) {
    // An empty string reads back just like a key that was never set, so SignedInToken() gives ""
    // in both cases.
    SetSecret(SignInKey(network), "");
}

void DesktopDevice::Purchase(const std::string& productId, Owner owner, Callback onDone) {
    // The fresh id gives every purchase a result of its own, even for the same product.
    Answer(DeviceService::Purchase, productId + "-" + FreshId(), std::move(owner), std::move(onDone));
}

void DesktopDevice::ShowAd(const std::string& placement, Owner owner, Callback onDone) {
    Answer(DeviceService::Ad, placement, std::move(owner), std::move(onDone));
}

void DesktopDevice::RequestPushToken(Owner owner, Callback onDone) {
    // Built on the stored installation id, so repeated requests give the same token.
    Answer(DeviceService::PushToken, "push-" + InstallationId(), std::move(owner), std::move(onDone));
}

void DesktopDevice::RequestReview(Owner owner, Callback onDone) {
    Answer(DeviceService::Review, "", std::move(owner), std::move(onDone));
}

void DesktopDevice::ReportCrash(const std::string& description) {
    if (m_reportsCrashes) m_history.crashReports.push_back(description);
}

void DesktopDevice::Answer(DeviceService service, std::string result, Owner owner, Callback onDone) {
    m_history.services.push_back(service);
    // The outcome is fixed now, so a SetOutcome() before the next Update() does not alter this
    // answer. A service whose outcome was never set gets the enum's zero value.
    DeviceAnswer answer{m_outcomes[service], std::move(result)};
    // Without success the prepared text, such as a token, is replaced by a reason and does not
    // reach the caller.
    if (!answer.Succeeded())
        answer.text = answer.outcome == DeviceOutcome::Failed ? "Service unavailable" : "Cancelled";
    if (onDone) m_calls.push_back({std::move(owner), std::bind_front(std::move(onDone), std::move(answer))});
}
