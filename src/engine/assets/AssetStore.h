#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class AssetPackage;

// The bytes of every built asset that is at hand, by kind and name: those that ship as files, and those of the bundles
// that are loaded. Loaders read from here; everything else asks AssetLibrary or KeyedAssets for finished assets.
class AssetStore {
public:
    AssetStore();

    // This run's store.
    static AssetStore& Current();

    // Where the build put what ships with the game: at first "assets", beside the program's own folder.
    const std::string& ShippedFolder() const { return m_shippedFolder; }
    void SetShippedFolder(std::string folder);

    bool Has(std::string_view kind, std::string_view name) const;
    bool HasAnyKind(std::string_view name) const;
    // None when there is no such asset.
    std::optional<std::string> Read(std::string_view kind, std::string_view name) const;
    // Reads the asset later, on the main thread: from its package while that is held, and once its bundle has gone
    // from whichever is mounted then, empty while none has it. Empty when there is no such asset.
    std::function<std::string()> Reader(std::string_view kind, std::string_view name) const;
    // The file that holds the asset alone, where it ships as one; none for an asset of a bundle or given in code.
    std::optional<std::string> FileOf(std::string_view kind, std::string_view name) const;
    // The authored file, for error messages.
    std::string SourceOf(std::string_view kind, std::string_view name) const;
    // Sorted.
    std::vector<std::string> Names(std::string_view kind) const;

    // An asset given in code, which hides a built one.
    void Add(const std::string& kind, const std::string& name, std::string bytes);

    // A package's assets are at hand while it is mounted, and hide those of earlier ones.
    void Mount(std::shared_ptr<AssetPackage> package);
    void Unmount(const AssetPackage& package);

private:
    using BytesByName = std::map<std::string, std::string, std::less<>>;

    const std::vector<std::shared_ptr<AssetPackage>>& Packages() const;
    std::shared_ptr<AssetPackage> PackageWith(std::string_view kind, std::string_view name) const;
    const std::string* FindAdded(std::string_view kind, std::string_view name) const;

    std::string m_shippedFolder;
    // The newest first. The shipped folder is opened when first needed.
    mutable std::vector<std::shared_ptr<AssetPackage>> m_packages;
    mutable bool m_hasOpenedShipped = false;
    std::map<std::string, BytesByName, std::less<>> m_added;
};
