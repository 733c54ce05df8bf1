#pragma once

#include <string>

// What the kit tells the backend about the device.
namespace Skerry::DeviceInfo {

std::string BundleId();
// Such as "en_GB".
std::string Locale();
std::string LocaleOr(const std::string& chosen);
std::string Model();
std::string OsName();
std::string OsVersion();
int UtcOffsetSeconds();
bool AreRemoteNotificationsEnabled();

} // namespace Skerry::DeviceInfo
