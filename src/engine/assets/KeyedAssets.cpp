/*
 * Turns keys into asset locations through the run's catalogs, then starts operations that fetch
 * bundles and find the assets in them. Locations are looked up and bundles asked for within a load
 * call, while the search for the assets is the operation's own work. Loads that need the same
 * bundle share one operation through a table keyed by the bundle's primary key. Catalogs,
 * providers and that table belong to the run.
 */
#include "engine/assets/KeyedAssets.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/internal/BundleOperation.h"
#include "engine/assets/internal/CatalogSet.h"
#include "engine/base/Crypto.h"
#include "engine/base/PerRun.h"
#include "engine/base/Strings.h"
#include "engine/scene/AssetLibrary.h"

#include <set>

#include <fmt/core.h>

namespace {

PerRun<CatalogSet> s_catalogs;
PerRun<std::map<std::string, std::shared_ptr<BundleProvider>>> s_providers;
// The latest operation for each bundle, by its file name.
PerRun<std::map<std::string, AssetHandle>> s_bundles;

AssetHandle Start(std::string name, AssetOperation::Work work, std::vector<AssetHandle> dependencies = {}) {
    return std::make_shared<AssetOperation>(std::move(name), std::move(dependencies), std::move(work))->Start();
}

// Shares a load that is running or has succeeded. After a failure the provider is asked afresh.
AssetHandle UseBundle(const AssetLocation& location) {
    // A new key gets an empty handle here. The reference stays good while other bundles are added,
    // since a map does not move its entries.
    AssetHandle& handle = (*s_bundles)[location.primaryKey];
    if (handle.IsValid() && handle.Status() != AssetStatus::Failed) {
        handle.Acquire();
        return handle;
    }
    // An id that was never set gives a null entry, as does one set to null, and both fall back to
    // the base provider.
    const std::shared_ptr<BundleProvider>& provider = (*s_providers)[location.providerId];
    const auto operation =
        std::make_shared<BundleOperation>(location, provider ? provider : std::make_shared<BundleProvider>());
    // The handle is stored before the provider is asked, so a load of the same bundle that begins
    // during that call finds this operation.
    handle = operation->Start();
    operation->AskProvider();
    return handle;
}

std::vector<AssetHandle> UseBundlesOf(const KeyedAssets::Locations& locations) {
    std::set<std::string> seen;
    std::vector<AssetHandle> bundles;
    for (const AssetLocation& location : locations) {
        for (const AssetLocation& bundle : location.dependencies) {
            // Two assets in one bundle must yield one handle, or the bundle would be acquired
            // twice for a single load.
            if (seen.insert(bundle.primaryKey).second) {
                bundles.push_back(UseBundle(bundle));
            }
        }
    }
    return bundles;
}

} // namespace

std::string KeyedAssets::GuidOf(std::string_view name) {
    // The 32 hex digits are cut into groups of 8, 4, 4, 4 and 12: 0123456789abcdef0123456789abcdef
    // becomes 01234567-89ab-cdef-0123-456789abcdef.
    const std::string hex = Crypto::Md5Hex(name);
    return fmt::format("{}-{}-{}-{}-{}", hex.substr(0, 8), hex.substr(8, 4), hex.substr(12, 4), hex.substr(16, 4),
                       hex.substr(20));
}

KeyedAssets::Locations KeyedAssets::Locate(const std::string& key) {
    return LocateAll({key});
}

KeyedAssets::Locations KeyedAssets::LocateAll(const Keys& keys) {
    std::set<std::string> seen;
    Locations locations;
    for (const std::string& key : keys) {
        for (AssetLocation& location : s_catalogs->Locate(key)) {
            // The first find keeps its place. If one key leads to A and the next to A and B, the
            // result is A, B.
            if (seen.insert(location.primaryKey).second) {
                locations.push_back(std::move(location));
            }
        }
    }
    return locations;
}

AssetHandleOf<KeyedAssets::Locations> KeyedAssets::LoadLocations(const Keys& keys) {
    return AssetHandleOf<Locations>(Start(Strings::Join(keys, ", "), [keys] { return LocateAll(keys); }));
}

AssetHandle KeyedAssets::StartLoad(const std::string& key, Locations locations, const TypeInfo& type,
                                   std::any (*toResult)(const Found&)) {
    // The key and locations are copied because the work outlives this call. The type is held by
    // reference, so it must outlive the operation.
    const auto load = [key, locations, &type, toResult] {
        Found assets;
        for (const AssetLocation& location : locations) {
            // Locations that lead to no asset of this type are passed over, so a label may cover
            // several types. Only an empty result is an error.
            if (RefBase asset = AssetLibrary::Find(type, location.internalId); asset.IsAlive()) {
                assets.push_back(std::move(asset));
            }
        }
        if (assets.empty()) {
            throw AssetError(fmt::format("There is no {} with the key \"{}\"", type.Name(), key));
        }
        return toResult(assets);
    };
    // With no locations no bundle is asked for, and the error comes from the work rather than from
    // this call.
    return Start(key, load, UseBundlesOf(locations));
}

AssetHandle KeyedAssets::DownloadDependencies(const Keys& keys) {
    return Start(
        Strings::Join(keys, ", "), [] { return std::any(); }, UseBundlesOf(LocateAll(keys)));
}

void KeyedAssets::SetProvider(const std::string& id, std::shared_ptr<BundleProvider> provider) {
    (*s_providers)[id] = std::move(provider);
}

AssetHandleOf<KeyedAssets::CatalogPointer> KeyedAssets::LoadCatalog(const std::string& path) {
    return AssetHandleOf<CatalogPointer>(Start(path, [path] { return s_catalogs->Load(path, path); }));
}

void KeyedAssets::RemoveCatalog(const CatalogPointer& catalog) {
    s_catalogs->Remove(catalog);
}

void KeyedAssets::SetRemoteCatalogPath(const std::string& path) {
    s_catalogs->SetRemotePath(path);
}

AssetHandleOf<KeyedAssets::Keys> KeyedAssets::CheckForCatalogUpdates() {
    return AssetHandleOf<Keys>(Start("catalog check", [] { return s_catalogs->OutdatedIds(); }));
}

AssetHandle KeyedAssets::UpdateCatalogs(const Keys& ids) {
    return Start("catalog update", [ids] {
        // An update that throws ends the loop: the ids before it are already updated, and those
        // after it are not tried.
        for (const std::string& id : ids) {
            s_catalogs->Update(id);
        }
        return std::any();
    });
}
