// Puts every built asset into the shipped folder or its bundle, and writes the catalogs that lead keys to them.
#include "engine/assets/AssetError.h"
#include "engine/assets/AssetPackage.h"
#include "engine/assets/ZipArchive.h"
#include "programs/slingcart-assets/BuildStep.h"

#include <set>

#include <fmt/core.h>

namespace {

using AssetList = std::vector<const AssetBuild::Asset*>;

// What goes into one archive. AddToBundle gathers the assets first, Pack then sets the file name,
// and CatalogOf reads it last. The pointers lead to assets and sources that the build holds, so
// those must outlive the bundle.
struct Bundle {
    const SourceFile* firstSource = nullptr;
    AssetList assets;
    // The direct needs of its assets' folders, merged. AddWithNeeds follows them further.
    std::set<std::string> needs;
    std::string fileName;

    // The first asset's folder speaks for the whole bundle, as AddToBundle reports those that
    // differ. It must not be called before an asset has been added, since firstSource is null
    // until then.
    const Packaging& Settings() const { return firstSource->packaging; }
};

using Bundles = std::map<std::string, Bundle>;

// Entries are keyed by asset name without the kind, so assets of different kinds that share a name
// and a catalog pool their labels and bundles.
struct CatalogEntry {
    std::set<std::string> labels;
    std::set<std::string> bundles;
};

using CatalogEntries = std::map<std::string, CatalogEntry>;

// Groups the assets by kind, and leads each name to the path of the source it was built from.
std::string IndexOf(const AssetList& assets) {
    Json index = Json::Object();
    for (const AssetBuild::Asset* asset : assets) {
        index[asset->kind].Members().emplace_back(asset->name, asset->source->path);
    }
    return index.Dump();
}

void ShipAsFiles(AssetBuild& build, const AssetList& assets) {
    build.AddShippedFile(AssetPackage::IndexFile, IndexOf(assets));
    for (const AssetBuild::Asset* asset : assets) {
        // Bundles use the same index name and entry paths, so a shipped folder and an unpacked
        // bundle have the same layout.
        build.AddShippedFile(AssetPackage::EntryPath(asset->kind, asset->name), asset->content);
    }
}

// The file's name changes with its contents, so a copy downloaded earlier is never taken for a newer one.
void Pack(AssetBuild& build, const std::string& name, Bundle& bundle) {
    constexpr size_t DigestLength = 12;
    const std::string index = IndexOf(bundle.assets);
    // The index covers kinds, names and source paths, and the digests cover the bytes: together
    // they determine the archive. The number in the prefix has to change when the packing does, or
    // the cache would go on giving the old archive.
    std::string key = "bundle 1 " + index;
    for (const AssetBuild::Asset* asset : bundle.assets) {
        key += asset->content.Digest();
    }
    const Content archive = build.Cached(key, [&] {
        std::vector<ZipArchive::Entry> entries{{AssetPackage::IndexFile, index}};
        for (const AssetBuild::Asset* asset : bundle.assets) {
            entries.emplace_back(AssetPackage::EntryPath(asset->kind, asset->name), asset->content.Bytes());
        }
        return ZipArchive::Pack(entries);
    });
    // A bundle "ui" whose digest starts with "0123456789abcdef" becomes "ui_0123456789ab.bundle".
    bundle.fileName = fmt::format("{}_{}.bundle", name, archive.Digest().substr(0, DigestLength));
    build.AddServedFile(bundle.fileName, archive);
    // Each bundle is served; one that is not remote is shipped as well.
    if (!bundle.Settings().remote) {
        build.AddShippedFile("bundles/" + bundle.fileName, archive);
    }
}

void AddToBundle(Bundle& bundle, const AssetBuild::Asset& asset, Faults& faults) {
    const Packaging& packaging = asset.source->packaging;
    if (!bundle.firstSource) {
        bundle.firstSource = asset.source;
    }
    // The first asset is compared with itself and passes. One that differs is still added below,
    // but Package stops at the fault before anything is packed.
    if (packaging.remote != bundle.Settings().remote || packaging.provider != bundle.Settings().provider) {
        faults.Add(asset.source->path,
                   fmt::format("its folder and that of {} differ on how the bundle \"{}\" is delivered",
                               bundle.firstSource->path, packaging.bundle));
    }
    bundle.assets.push_back(&asset);
    bundle.needs.insert(packaging.needs.begin(), packaging.needs.end());
}

void AddWithNeeds(const Bundles& bundles, const std::string& name, std::set<std::string>& result) {
    if (!bundles.contains(name)) {
        throw AssetError(fmt::format("a packaging.json needs the bundle \"{}\", which no folder fills", name));
    }
    // A name already in the result is not followed again, which ends cycles: if "a" needs "b" and
    // "b" needs "a", the second visit to "a" stops here.
    if (result.insert(name).second) {
        for (const std::string& need : bundles.at(name).needs) {
            AddWithNeeds(bundles, need, result);
        }
    }
}

Json CatalogOf(const CatalogEntries& entries, const Bundles& bundles) {
    Json catalog = Json::Object({{"bundles", Json::Object()}, {"assets", Json::Object()}});
    for (const auto& [key, entry] : entries) {
        catalog["assets"].Members().emplace_back(
            key, Json::Object({{"labels", Json::ArrayOf(entry.labels)}, {"bundles", Json::ArrayOf(entry.bundles)}}));
        // Lists just the bundles that some entry of this catalog reaches. One that several entries
        // share is set again to the same value. The file names must be known by now, so Pack has
        // to run first.
        for (const std::string& name : entry.bundles) {
            const Bundle& bundle = bundles.at(name);
            catalog["bundles"][name] =
                Json::Object({{"file", bundle.fileName}, {"provider", bundle.Settings().provider}});
        }
    }
    return catalog;
}

// A shipped asset without labels needs no entry: its name is its key.
void WriteCatalogs(AssetBuild& build, const Bundles& bundles) {
    const std::string& mainCatalog = build.RootPackaging().catalog;
    // The main catalog is there from the start, so it is written even if no asset names it.
    std::map<std::string, CatalogEntries> catalogs{{mainCatalog, {}}};
    for (const auto& [id, asset] : build.BuiltAssets()) {
        const Packaging& packaging = asset.source->packaging;
        // This creates the catalog even when the asset turns out to need no entry in it.
        CatalogEntries& entries = catalogs[packaging.catalog];
        if (!packaging.labels.empty()) {
            entries[asset.name].labels.insert(packaging.labels.begin(), packaging.labels.end());
        }
        if (!packaging.bundle.empty()) {
            AddWithNeeds(bundles, packaging.bundle, entries[asset.name].bundles);
        }
    }
    for (const auto& [name, entries] : catalogs) {
        const Content catalog(CatalogOf(entries, bundles).Dump());
        build.AddServedFile(name + ".json", catalog);
        // The digest is taken from the very content served beside it, so the two change together.
        build.AddServedFile(name + ".hash", catalog.Digest());
        if (name == mainCatalog) {
            build.AddShippedFile("catalog.json", catalog);
            build.AddShippedFile("catalog.hash", catalog.Digest());
        }
    }
}

void Package(AssetBuild& build) {
    AssetList loose;
    Bundles bundles;
    for (const auto& [id, asset] : build.BuiltAssets()) {
        const Packaging& packaging = asset.source->packaging;
        if (!packaging.bundle.empty()) {
            AddToBundle(bundles[packaging.bundle], asset, build.GetFaults());
        } else if (packaging.remote) {
            // Loose assets are shipped, which would contradict a remote folder.
            build.GetFaults().Add(asset.source->path, "its folder is remote, but names no bundle");
        } else {
            loose.push_back(&asset);
        }
    }
    // The faults belong to the whole build, so one recorded by another step also stops the
    // packaging here.
    if (!build.GetFaults().IsEmpty()) {
        return;
    }
    ShipAsFiles(build, loose);
    // The bundles are complete only after the loop above, and their file names only after this
    // one, which the catalogs need.
    for (auto& [name, bundle] : bundles) {
        Pack(build, name, bundle);
    }
    WriteCatalogs(build, bundles);
}

const BuildStep step("packaging", Package, BuildStep::Stage::Package);

} // namespace
