#pragma once

#include <string>

namespace Platform {

// The kind of device that the game is made for. It plays as the Android game wherever it runs.
class DeviceInfo {
public:
    enum class DeviceFamily { Ios, Android, Pc, Osx, BlackBerry };

    static bool UsesTouchInput() { return true; }
    static DeviceFamily ActiveDeviceFamily() { return DeviceFamily::Android; }
    static bool IsDesktop() { return false; }

    static std::string PersistentDataPath();
    static std::string TemporaryCachePath();
    // "Documents" beside the app's own folder.
    static std::string GetiPhoneDocumentsPath();
};

} // namespace Platform
