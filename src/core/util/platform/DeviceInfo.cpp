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

std::string DeviceInfo::GetiPhoneDocumentsPath() {
    const std::string appFolder = Files::FolderOf(AssetStore::Current().ShippedFolder());
    return Files::Join(Files::FolderOf(appFolder), "Documents");
}

} // namespace Platform
