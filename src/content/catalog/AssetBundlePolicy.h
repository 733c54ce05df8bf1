#pragma once

#include <array>
#include <map>
#include <string>

// How bundles are named on the server. Each comes in a normal set, and in one of low resolution for old devices.
class AssetBundlePolicy {
public:
    enum class Platform { OSXPlayer = 1, WindowsPlayer = 2, IPhonePlayer = 8, Android = 11 };
    using HashMap = std::map<std::string, std::string>;

    explicit AssetBundlePolicy(bool useLowResolutionAssets = false) : m_isLowResolution(useLowResolutionAssets) {}

    static std::array<std::string, 4> GetRoomRequiredAssetBundles(const std::string& roomId);
    static std::array<std::string, 1> GetHatchlingsRequiredAssetBundles(const std::string& roomId);
    // Empty for any other platform.
    static std::string GetPlatformName(Platform platform);
    static std::string GetRemoteFileNameLowRes(const std::string& fileName);
    static std::string GetRemoteFileNameNormal(const std::string& fileName) { return fileName; }

    bool UseLowResolutionAssets() const { return m_isLowResolution; }
    std::string GetRemoteFileName(const std::string& fileName, const HashMap& bundleHashMap = {}) const;
    bool IsFileFromActiveSet(const std::string& remoteFileName) const;
    // 0 for a file of the other set. Throws when the name is no number.
    int GetRemoteRevisionNumber(const std::string& remoteFileName) const;

private:
    bool m_isLowResolution;
};
