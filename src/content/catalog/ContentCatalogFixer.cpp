/*
 * Copies the catalog and hash that ship with the build to the folder and names that
 * ContentPreloader uses, if the stored version is not that of the running build. The version is
 * stored after the copies, so later wakes of the same build leave the folder alone.
 */
#include "content/catalog/ContentCatalogFixer.h"

#include "config/build/BuildConfig.h"
#include "content/catalog/ContentPreloader.h"
#include "core/util/logging/Debug.h"
#include "engine/assets/AssetStore.h"
#include "engine/base/Files.h"
#include "engine/device/KeyValueStore.h"
#include "engine/reflect/Describe.h"

DESCRIBE(ContentCatalogFixer) {}

namespace {

// False, and no bytes, when the file cannot be read.
bool ReadBytes(const std::string& path, std::string& bytes) {
    std::optional<std::string> read = Files::TryRead(path);
    bytes = read.value_or("");
    return read.has_value();
}

// A file that cannot be read is passed over.
void CopyShipped(const std::string& shippedName, const std::string& cachedName) {
    std::string bytes;
    // Reading comes before any writing, so a shipped file that cannot be read leaves the cached
    // one as it was.
    if (!ReadBytes(Files::Join(AssetStore::Current().ShippedFolder(), shippedName), bytes)) return;
    try {
        Files::WriteAtomically(Files::Join(ContentPreloader::CatalogLocation(), cachedName), bytes);
    } catch (const FileError& error) {
        DEBUG_WARNING("[ContentCatalogFixer] {0}", error.what());
    }
}

} // namespace

void ContentCatalogFixer::OnAwake() {
    if (KeyValueStore::GetString(ContentPreloader::CATALOG_VERSION_KEY) == BuildConfig::BuildVersion()) return;

    CopyShipped("catalog.json", ContentPreloader::CATALOG);
    CopyShipped("catalog.hash", ContentPreloader::CATALOG_HASH);
    KeyValueStore::SetString(ContentPreloader::CATALOG_VERSION_KEY, BuildConfig::BuildVersion());
}
