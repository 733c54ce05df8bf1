/*
 * Looks assets up by kind and name across three layers: bytes added in memory, then mounted
 * packages with the latest first, then the shipped folder. The first layer that has the asset wins
 * and hides the others, for its bytes as well as for its file and source. The shipped folder is
 * opened on the first lookup that needs the packages, not at construction.
 */
#include "engine/assets/AssetStore.h"

#include "engine/assets/AssetPackage.h"
#include "engine/base/Files.h"
#include "engine/base/PerRun.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <utility>

namespace {

PerRun<AssetStore> s_store;

std::string DefaultShippedFolder() {
    // Goes up from the executable's folder: "/game/bin/app" leads to "/game/assets".
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets").string();
}

} // namespace

AssetStore::AssetStore() : m_shippedFolder(DefaultShippedFolder()) {}

AssetStore& AssetStore::Current() {
    return *s_store;
}

void AssetStore::SetShippedFolder(std::string folder) {
    m_shippedFolder = std::move(folder);
    // This drops mounted bundles too, not only the old shipped folder. The new folder is opened by
    // the next call of Packages().
    m_packages.clear();
    m_hasOpenedShipped = false;
}

const std::vector<std::shared_ptr<AssetPackage>>& AssetStore::Packages() const {
    // The flag is set before the folder is tried, so a folder without an index is looked for only
    // once.
    if (!std::exchange(m_hasOpenedShipped, true) &&
        Files::Exists(Files::Join(m_shippedFolder, AssetPackage::IndexFile))) {
        // Added at the back, so that bundles mounted before the first lookup still come first.
        m_packages.push_back(AssetPackage::OpenFolder(m_shippedFolder));
    }
    return m_packages;
}

std::shared_ptr<AssetPackage> AssetStore::PackageWith(std::string_view kind, std::string_view name) const {
    for (const std::shared_ptr<AssetPackage>& package : Packages()) {
        if (package->Has(kind, name)) {
            return package;
        }
    }
    return nullptr;
}

const std::string* AssetStore::FindAdded(std::string_view kind, std::string_view name) const {
    const auto assets = m_added.find(kind);
    if (assets == m_added.end()) {
        return nullptr;
    }
    const auto asset = assets->second.find(name);
    return asset == assets->second.end() ? nullptr : &asset->second;
}

bool AssetStore::Has(std::string_view kind, std::string_view name) const {
    return FindAdded(kind, name) || PackageWith(kind, name);
}

bool AssetStore::HasAnyKind(std::string_view name) const {
    const auto isInPackage = [name](const std::shared_ptr<AssetPackage>& package) {
        const std::vector<std::string> kinds = package->Kinds();
        return std::any_of(kinds.begin(), kinds.end(),
                           [&](const std::string& kind) { return package->Has(kind, name); });
    };
    return std::any_of(m_added.begin(), m_added.end(),
                       [name](const auto& kind) { return kind.second.contains(name); }) ||
           std::any_of(Packages().begin(), Packages().end(), isInPackage);
}

std::optional<std::string> AssetStore::Read(std::string_view kind, std::string_view name) const {
    // An empty function means that there is no such asset, which keeps a missing asset apart from
    // one with no bytes.
    const std::function<std::string()> read = Reader(kind, name);
    return read ? std::optional(read()) : std::nullopt;
}

std::function<std::string()> AssetStore::Reader(std::string_view kind, std::string_view name) const {
    if (const std::string* added = FindAdded(kind, name)) {
        // The bytes are copied into the reader, so a later Add under the same name does not change
        // what it returns.
        return [bytes = *added] { return bytes; };
    }
    // A bundle's bytes are let go with it: a texture that outlives its level must not keep its biome's bundle.
    if (const std::shared_ptr<AssetPackage> package = PackageWith(kind, name)) {
        // Kind and name are copied because the views may not outlive this call. Once the package
        // is gone, the reader searches the current store again, where another package may hold the
        // asset, and gives an empty string if none does.
        return [package = std::weak_ptr(package), kind = std::string(kind), name = std::string(name)] {
            if (const std::shared_ptr<AssetPackage> held = package.lock()) return held->Read(kind, name);
            return Current().Read(kind, name).value_or("");
        };
    }
    return nullptr;
}

std::optional<std::string> AssetStore::FileOf(std::string_view kind, std::string_view name) const {
    // An added asset has no file of its own, and the file of a packaged one it hides would hold
    // other bytes.
    const std::shared_ptr<AssetPackage> package = FindAdded(kind, name) ? nullptr : PackageWith(kind, name);
    return package ? package->FileOf(kind, name) : std::nullopt;
}

std::string AssetStore::SourceOf(std::string_view kind, std::string_view name) const {
    const std::shared_ptr<AssetPackage> package = FindAdded(kind, name) ? nullptr : PackageWith(kind, name);
    // Added and unknown assets have no recorded source, so "<kind>/<name>" stands in for it.
    return package ? package->SourceOf(kind, name) : AssetPackage::EntryPath(kind, name);
}

std::vector<std::string> AssetStore::Names(std::string_view kind) const {
    // The set merges names that several layers share and returns them sorted.
    std::set<std::string> names;
    for (const std::shared_ptr<AssetPackage>& package : Packages()) {
        const std::vector<std::string> packaged = package->Names(kind);
        names.insert(packaged.begin(), packaged.end());
    }
    if (const auto assets = m_added.find(kind); assets != m_added.end()) {
        for (const auto& [name, bytes] : assets->second) {
            names.insert(name);
        }
    }
    return {names.begin(), names.end()};
}

void AssetStore::Add(const std::string& kind, const std::string& name, std::string bytes) {
    // Replaces bytes added earlier under the same kind and name.
    m_added[kind][name] = std::move(bytes);
}

void AssetStore::Mount(std::shared_ptr<AssetPackage> package) {
    m_packages.insert(m_packages.begin(), std::move(package));
}

void AssetStore::Unmount(const AssetPackage& package) {
    // Compares addresses, so a second package opened from the same path stays mounted, and one
    // that was never mounted changes nothing.
    std::erase_if(m_packages, [&package](const auto& mounted) { return mounted.get() == &package; });
}
