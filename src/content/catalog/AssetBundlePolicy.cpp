/*
 * Builds the server's file names for bundles and reads them back. A remote name is the bundle's
 * name, then its hash if one is known, with a prefix in front in low resolution. The same prefix
 * later tells which set a file belongs to. The only state is the mode chosen at construction.
 */
#include "content/catalog/AssetBundlePolicy.h"

#include <charconv>
#include <filesystem>
#include <stdexcept>

namespace {

constexpr std::string_view LowResolutionPrefix = "LORES_";

} // namespace

std::array<std::string, 4> AssetBundlePolicy::GetRoomRequiredAssetBundles(const std::string& roomId) {
    return {roomId, roomId + "_res", GetHatchlingsRequiredAssetBundles(roomId).front(), roomId + "_prefabs"};
}

std::array<std::string, 1> AssetBundlePolicy::GetHatchlingsRequiredAssetBundles(const std::string& roomId) {
    return {roomId + "_hatchlings"};
}

std::string AssetBundlePolicy::GetPlatformName(Platform platform) {
    switch (platform) {
        case Platform::OSXPlayer: return "OSX";
        case Platform::WindowsPlayer: return "Windows";
        case Platform::IPhonePlayer: return "iOS";
        case Platform::Android: return "Android";
    }
    return {};
}

std::string AssetBundlePolicy::GetRemoteFileNameLowRes(const std::string& fileName) {
    return std::string(LowResolutionPrefix) + fileName;
}

std::string AssetBundlePolicy::GetRemoteFileName(const std::string& fileName, const HashMap& bundleHashMap) const {
    const auto hash = bundleHashMap.find(fileName);
    // With "room7" mapped to "ab12" this gives "room7_ab12", and the low resolution set makes it
    // "LORES_room7_ab12". A name that is not in the map goes without a hash.
    const std::string name = hash == bundleHashMap.end() ? fileName : fileName + "_" + hash->second;
    return m_isLowResolution ? GetRemoteFileNameLowRes(name) : GetRemoteFileNameNormal(name);
}

bool AssetBundlePolicy::IsFileFromActiveSet(const std::string& remoteFileName) const {
    return remoteFileName.starts_with(LowResolutionPrefix) == m_isLowResolution;
}

int AssetBundlePolicy::GetRemoteRevisionNumber(const std::string& remoteFileName) const {
    if (!IsFileFromActiveSet(remoteFileName)) return 0;

    // In low resolution "LORES_42.json" has the stem "LORES_42", and parsing starts after the
    // prefix, which gives 42.
    const std::string stem = std::filesystem::path(remoteFileName).stem();
    const char* end = stem.data() + stem.size();
    int revision = 0;
    const auto parsed =
        std::from_chars(stem.data() + (m_isLowResolution ? LowResolutionPrefix.size() : 0), end, revision);
    // The number must use up the whole stem: "42a" stops at the letter and throws, as do an empty
    // stem and a number too large for an int.
    if (parsed.ec != std::errc() || parsed.ptr != end)
        throw std::invalid_argument("No revision number: " + remoteFileName);
    return revision;
}
