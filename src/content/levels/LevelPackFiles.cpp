/*
 * Names the places of shipped and cached level files, and swaps the cached set for a new one.
 * CopyToCache compares checksums, copies under temporary names, clears the folder of everything
 * else and then renames.
 */
#include "content/levels/LevelPackFiles.h"

#include "backend/session/SkerryAssetUtils.h"
#include "engine/assets/AssetStore.h"
#include "engine/base/Files.h"
#include "engine/device/Folders.h"

namespace {

constexpr const char* LEVEL_DATA_PATH = "LevelData";
constexpr const char* CACHE_FOLDER = "LevelPacks";

std::string TemporaryPath(const std::string& path) {
    return Files::Join(Files::FolderOf(path), Files::StemOf(path) + "_temp" + Files::ExtensionOf(path));
}

} // namespace

std::string LevelPackFiles::ShippedPath(const std::string& name) {
    return Files::Join(Files::Join(AssetStore::Current().ShippedFolder(), LEVEL_DATA_PATH), name);
}

std::string LevelPackFiles::CacheFolder() {
    return Files::Join(Folders::Persistent(), CACHE_FOLDER);
}

LevelPackFiles::Paths LevelPackFiles::CopyToCache(const Paths& downloaded, const std::string& folder) {
    Paths cached;
    bool isUpToDate = true;
    for (const auto& [name, path] : downloaded) {
        cached[name] = Files::Join(folder, Files::NameOf(path));
        // After the first difference no more checksums are taken, but the loop runs on, since the
        // later steps need every cached path.
        isUpToDate = isUpToDate && SkerryAssetUtils::GetMD5(path) == SkerryAssetUtils::GetMD5(cached[name]);
    }
    if (isUpToDate) return cached;

    std::set<std::string> copies;
    for (const auto& [name, path] : downloaded) {
        // A copy that throws ends the work here, before any old file has been deleted.
        Files::Copy(path, *copies.insert(TemporaryPath(cached[name])).first);
    }
    for (const std::string& name : Files::List(folder)) {
        // Deletes whatever is not one of the new copies, so nothing else may be kept in this
        // folder.
        if (const std::string path = Files::Join(folder, name); !copies.contains(path)) Files::Delete(path);
    }
    for (const auto& [name, path] : cached) {
        Files::Move(TemporaryPath(path), path);
    }
    return cached;
}
