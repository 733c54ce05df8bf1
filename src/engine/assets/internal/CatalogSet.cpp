/*
 * Resolves keys to asset locations, asking the loaded catalogs first, then the assets at hand, and
 * last treating the key as a GUID whose name is looked up the same way. Catalogs are held by id,
 * and loading under an id in use replaces the one before. The main catalog starts from the shipped
 * folder and can later be replaced from the path given to SetRemotePath.
 */
#include "engine/assets/internal/CatalogSet.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetStore.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/scene/AssetLibrary.h"

#include <algorithm>

namespace {

// Checks only the length and the number of hyphens, not their places or the other characters. It
// spares ordinary keys the costly indexing in NameOfGuid.
bool LooksLikeGuid(const std::string& key) {
    constexpr size_t GuidLength = 36;
    constexpr int GuidHyphens = 4;
    return key.size() == GuidLength && std::count(key.begin(), key.end(), '-') == GuidHyphens;
}

bool IsAtHand(const std::string& name) {
    return AssetStore::Current().HasAnyKind(name) || AssetLibrary::ReadFile(name, ".template.json") ||
           AssetLibrary::ReadFile(name, ".data.json");
}

} // namespace

CatalogSet::CatalogSet() {
    const std::string path = Files::Join(AssetStore::Current().ShippedFolder(), "catalog.json");
    if (Files::Exists(path)) {
        Load(KeyedAssets::MainCatalogId, path);
    }
}

KeyedAssets::Locations CatalogSet::Locate(const std::string& key) {
    KeyedAssets::Locations locations;
    for (const auto& [id, catalog] : m_catalogs) {
        const KeyedAssets::Locations listed = catalog->Locate(key);
        // A key listed in several catalogs yields the locations of all of them, in the order of
        // the catalog ids.
        locations.insert(locations.end(), listed.begin(), listed.end());
    }
    if (!locations.empty()) {
        return locations;
    }
    if (IsAtHand(key)) {
        return {{key, key}};
    }
    if (const std::string name = NameOfGuid(key); !name.empty()) {
        locations = Locate(name);
        // The name may also be a key for other assets; only the location whose internalId is the
        // name itself belongs to the GUID. It then carries the GUID as its primaryKey, so the
        // caller sees the key it asked for.
        std::erase_if(locations, [&name](const AssetLocation& location) { return location.internalId != name; });
        for (AssetLocation& location : locations) {
            location.primaryKey = key;
        }
    }
    return locations;
}

std::string CatalogSet::NameOfGuid(const std::string& guid) {
    // Indexes all names again for each unknown GUID, since catalogs may have been loaded since the
    // last time.
    if (LooksLikeGuid(guid) && !m_namesByGuid.contains(guid)) {
        const auto learn = [this](const std::vector<std::string>& names) {
            for (const std::string& name : names) {
                m_namesByGuid[KeyedAssets::GuidOf(name)] = name;
            }
        };
        learn(AssetLibrary::Names(".template.json"));
        for (const auto& [id, catalog] : m_catalogs) {
            learn(catalog->AssetNames());
        }
    }
    const auto name = m_namesByGuid.find(guid);
    return name == m_namesByGuid.end() ? "" : name->second;
}

KeyedAssets::CatalogPointer CatalogSet::Load(const std::string& id, const std::string& path) {
    // Built before the map is touched, so a throw leaves the catalog in use in place.
    const auto catalog = std::make_shared<const AssetCatalog>(path);
    return m_catalogs[id] = catalog;
}

void CatalogSet::Remove(const KeyedAssets::CatalogPointer& catalog) {
    // Compares pointers, so a catalog that has since been replaced under its id removes nothing.
    std::erase_if(m_catalogs, [&catalog](const auto& entry) { return entry.second == catalog; });
}

void CatalogSet::SetRemotePath(const std::string& path) {
    // Kept even if no file is there yet, because OutdatedIds and Update use it later.
    m_remotePath = path;
    if (!Files::Exists(path)) {
        return;
    }
    // Each start of the services names the catalog again; one that was read from there and still carries the hash
    // that lies beside it is the same, and is not read anew.
    if (const auto inUse = m_catalogs.find(KeyedAssets::MainCatalogId);
        inUse != m_catalogs.end() && inUse->second->Path() == path && !inUse->second->Hash().empty() &&
        inUse->second->Hash() == AssetCatalog::HashBeside(path)) {
        return;
    }
    try {
        Update(KeyedAssets::MainCatalogId);
    } catch (const std::runtime_error& error) {
        Log::Warning("Ignoring the catalog {0}: {1}", path, error.what());
    }
}

std::string CatalogSet::UpdatePathOf(const std::string& id) const {
    // Ids other than the main one are themselves the paths to read from.
    return id == KeyedAssets::MainCatalogId ? m_remotePath : id;
}

KeyedAssets::Keys CatalogSet::OutdatedIds() const {
    KeyedAssets::Keys ids;
    for (const auto& [id, catalog] : m_catalogs) {
        const std::string path = UpdatePathOf(id);
        const std::string hash = path.empty() ? "" : AssetCatalog::HashBeside(path);
        // Without a hash beside the path, a catalog does not count as outdated.
        if (!hash.empty() && hash != catalog->Hash()) {
            ids.push_back(id);
        }
    }
    return ids;
}

void CatalogSet::Update(const std::string& id) {
    Load(id, UpdatePathOf(id));
}
