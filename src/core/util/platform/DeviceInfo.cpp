#include "core/util/platform/DeviceInfo.h"

#include "engine/assets/AssetStore.h"
#include "engine/base/Files.h"
#include "engine/device/Folders.h"

namespace Platform {

std::string DeviceInfo::PersistentDataPath() {
    return Folders::Persistent();
}
std::string DeviceInfo::TemporaryCachePath() {
    return Folders::Cache();
}

// The data folder ends in "/Data" inside the app's own folder, and "Documents" stands beside that.
std::string DeviceInfo::GetiPhoneDocumentsPath() {
    std::string path = AssetStore::Current().ShippedFolder();
    path.resize(path.size() < 5 ? 0 : path.size() - 5);
    const std::size_t slash = path.rfind('/');
    path.resize(slash == std::string::npos ? 0 : slash);
    return path + "/Documents";
}

} // namespace Platform
