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

void CopyShipped(const std::string& shippedName, const std::string& cachedName) {
    try {
        Files::Copy(Files::Join(AssetStore::Current().ShippedFolder(), shippedName),
                    Files::Join(ContentPreloader::CatalogLocation(), cachedName));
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
