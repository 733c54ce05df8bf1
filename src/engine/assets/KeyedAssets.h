#pragma once

#include "engine/assets/AssetHandle.h"
#include "engine/assets/AssetLocation.h"
#include "engine/assets/AssetReference.h"
#include "engine/reflect/TypeInfo.h"

#include <memory>
#include <string>
#include <vector>

class AssetCatalog;
class BundleProvider;

// Loads assets by key, fetching the bundles that they lie in. A key is an asset's name, the GUID made from that name,
// or a label. Operations finish in a later frame, unless someone waits for them. See docs/engine/assets.md.
class KeyedAssets {
public:
    using Keys = std::vector<std::string>;
    using Locations = std::vector<AssetLocation>;
    using CatalogPointer = std::shared_ptr<const AssetCatalog>;

    // The id of the catalog that the game starts with.
    static constexpr const char* MainCatalogId = "main";

    // The key by which level files name a template. It depends only on the name.
    static std::string GuidOf(std::string_view name);

    // Without repeats. An unknown key has none, which is no error.
    static Locations Locate(const std::string& key);
    static Locations LocateAll(const Keys& keys);
    static AssetHandleOf<Locations> LoadLocations(const Keys& keys);

    // Fails when the key is unknown, or leads to no T. For a template, T is SceneObject or one of its components.
    template <class T>
    static AssetHandleOf<Ref<T>> Load(const std::string& key) {
        return AssetHandleOf<Ref<T>>(StartLoad(key, Locate(key), TypeOf<T>(), &First<T>));
    }
    template <class T>
    static AssetHandleOf<Ref<T>> Load(const AssetReference& reference) {
        return Load<T>(reference.RuntimeKey());
    }
    template <class T>
    static AssetHandleOf<Ref<T>> Load(const AssetLocation& location) {
        return AssetHandleOf<Ref<T>>(StartLoad(location.primaryKey, {location}, TypeOf<T>(), &First<T>));
    }
    // Every T with that label. Fails when there is none.
    template <class T>
    static AssetHandleOf<std::vector<Ref<T>>> LoadAll(const std::string& label) {
        return AssetHandleOf<std::vector<Ref<T>>>(StartLoad(label, Locate(label), TypeOf<T>(), &All<T>));
    }

    // Loads the bundles that the keys need, and none of their assets.
    static AssetHandle DownloadDependencies(const Keys& keys);

    // For this run.
    static void SetProvider(const std::string& id, std::shared_ptr<BundleProvider> provider);

    // A further catalog, in use from the load's success until it is removed, whether or not the handle is released.
    // It takes the place of one loaded from the same path.
    static AssetHandleOf<CatalogPointer> LoadCatalog(const std::string& path);
    static void RemoveCatalog(const CatalogPointer& catalog);

    // Says where newer copies of the main catalog and its hash file arrive. A readable one there is used at once.
    static void SetRemoteCatalogPath(const std::string& path);
    // The ids of the catalogs whose hash file has changed since they were read. A further catalog's id is its path.
    static AssetHandleOf<Keys> CheckForCatalogUpdates();
    // Reads those catalogs again. One that is unreadable fails the operation and stays as it was.
    static AssetHandle UpdateCatalogs(const Keys& ids);

private:
    using Found = std::vector<RefBase>;

    static AssetHandle StartLoad(const std::string& key, Locations locations, const TypeInfo& type,
                                 std::any (*toResult)(const Found&));

    template <class T>
    static std::any First(const Found& assets) {
        return Ref<T>::FromErased(assets.front());
    }
    template <class T>
    static std::any All(const Found& assets) {
        std::vector<Ref<T>> typed;
        for (const RefBase& asset : assets) {
            typed.push_back(Ref<T>::FromErased(asset));
        }
        return typed;
    }
};
