/*
 * Parses a catalog once, in the constructor, into a map of assets with their bundles and a map
 * from labels to asset names. Locate then answers from these maps alone, without touching the file
 * again.
 */
#include "engine/assets/AssetCatalog.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/AssetStore.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Strings.h"

namespace {

AssetLocation BundleLocation(const Json& bundle) {
    const std::string& file = bundle.At("file").AsString();
    // The name becomes part of a path, and a catalog may come from the network.
    if (!Files::IsSafeRelativePath(file) || Files::NameOf(file) != file) {
        throw AssetError("The catalog names a bundle outside its folder: " + file);
    }
    return {file, Files::Join(AssetStore::Current().ShippedFolder(), "bundles/" + file),
            bundle.At("provider").AsString()};
}

} // namespace

AssetCatalog::AssetCatalog(const std::string& path) : m_path(path), m_hash(HashBeside(path)) {
    const Json catalog = Json::Parse(Files::Read(path));
    for (const auto& [name, entry] : catalog.At("assets").Members()) {
        // The name serves as both key and internal id, and the provider stays empty because only
        // bundles are fetched.
        AssetLocation& location = m_assets[name] = {name, name};
        for (const Json& bundle : entry["bundles"].Items()) {
            location.dependencies.push_back(BundleLocation(catalog.At("bundles").At(bundle.AsString())));
        }
        for (const Json& label : entry["labels"].Items()) {
            m_namesByLabel[label.AsString()].push_back(name);
        }
    }
}

std::string AssetCatalog::HashBeside(const std::string& path) {
    // For "data/catalog.json" this is "data/catalog.hash".
    const std::string hashPath = Files::Join(Files::FolderOf(path), Files::StemOf(path) + ".hash");
    return Strings::Trim(Files::TryRead(hashPath).value_or(""));
}

// The asset of that name comes first, then the labelled ones in catalog order. An asset labelled
// with its own name is listed twice, and an unknown key gives an empty list.
std::vector<AssetLocation> AssetCatalog::Locate(const std::string& key) const {
    std::vector<AssetLocation> locations;
    if (const auto asset = m_assets.find(key); asset != m_assets.end()) {
        locations.push_back(asset->second);
    }
    if (const auto label = m_namesByLabel.find(key); label != m_namesByLabel.end()) {
        for (const std::string& name : label->second) {
            // Cannot throw, since a label only receives names that were entered in m_assets just
            // before.
            locations.push_back(m_assets.at(name));
        }
    }
    return locations;
}

std::vector<std::string> AssetCatalog::AssetNames() const {
    std::vector<std::string> names;
    for (const auto& [name, location] : m_assets) {
        names.push_back(name);
    }
    return names;
}
