#pragma once

#include "engine/assets/KeyedAssets.h"

#include <map>

// The catalogs in use, and the lookup of keys in them and among the shipped assets.
class CatalogSet {
public:
    // Starts with the shipped catalog.
    CatalogSet();

    KeyedAssets::Locations Locate(const std::string& key);

    // Throws, and changes nothing, when the catalog is unreadable.
    KeyedAssets::CatalogPointer Load(const std::string& id, const std::string& path);
    void Remove(const KeyedAssets::CatalogPointer& catalog);

    void SetRemotePath(const std::string& path);
    KeyedAssets::Keys OutdatedIds() const;
    void Update(const std::string& id);

private:
    std::string UpdatePathOf(const std::string& id) const;
    // Empty when the GUID is not that of any known asset.
    std::string NameOfGuid(const std::string& guid);

    std::map<std::string, KeyedAssets::CatalogPointer> m_catalogs;
    std::string m_remotePath;
    std::map<std::string, std::string> m_namesByGuid;
};
