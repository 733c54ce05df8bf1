#pragma once

#include "engine/assets/AssetLocation.h"

#include <map>
#include <string>
#include <vector>

// Leads keys to locations: it lists the assets that lie in bundles or carry labels.
class AssetCatalog {
public:
    // Reads "<name>.json" and the "<name>.hash" beside it, if there is one. Throws when the catalog is unreadable.
    explicit AssetCatalog(const std::string& path);

    // What the hash file beside a catalog says; empty when there is none.
    static std::string HashBeside(const std::string& path);

    const std::string& Path() const { return m_path; }
    const std::string& Hash() const { return m_hash; }

    // The asset of that name and those with that label.
    std::vector<AssetLocation> Locate(const std::string& key) const;
    std::vector<std::string> AssetNames() const;

private:
    std::string m_path;
    std::string m_hash;
    std::map<std::string, AssetLocation> m_assets;
    std::map<std::string, std::vector<std::string>> m_namesByLabel;
};
