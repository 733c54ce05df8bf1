/*
 * Describes the game and the device as the backend calls need them, mostly by reshaping fields of
 * the current device's profile, which is read anew on each call.
 */
#include "backend/kit/DeviceInfo.h"

#include "backend/settings/BuildSettings.h"
#include "engine/device/Device.h"

namespace Skerry::DeviceInfo {
namespace {

const DeviceProfile& Profile() {
    return Device::Current().Profile();
}

} // namespace

std::string BundleId() {
    return "game." + std::string(BuildSettings::ClientId());
}

std::string Locale() {
    // Language "de" with region "AT" gives "de_AT".
    return Profile().language + "_" + Profile().region;
}

std::string LocaleOr(const std::string& chosen) {
    return chosen.empty() ? Locale() : chosen;
}

std::string Model() {
    return Profile().model;
}

std::string OsName() {
    const std::string& system = Profile().operatingSystem;
    // "Android 14" gives "Android"; without a space, find() returns npos and the whole text is
    // kept.
    return system.substr(0, system.find(' '));
}

std::string OsVersion() {
    const std::string& system = Profile().operatingSystem;
    const std::size_t space = system.find(' ');
    // The check is needed because npos + 1 wraps to 0, which would return the system's name as its
    // version.
    return space == std::string::npos ? "" : system.substr(space + 1);
}

int UtcOffsetSeconds() {
    return Profile().utcOffsetMinutes * 60;
}

bool AreRemoteNotificationsEnabled() {
    return Device::Current().Notifications().IsAuthorized();
}

} // namespace Skerry::DeviceInfo
