#pragma once

#include "programs/slingcart-assets/BuildCache.h"
#include "programs/slingcart-assets/Content.h"
#include "programs/slingcart-assets/Faults.h"
#include "programs/slingcart-assets/SourceFile.h"

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// One run of the build steps: it hands them the authored files, and collects what they make.
// But for Take, every method may be called from within ForEach and InParallel.
class AssetBuild {
public:
    using Sources = std::vector<const SourceFile*>;
    using FileMap = std::map<std::string, Content>;

    struct Asset {
        const SourceFile* source;
        std::string kind;
        std::string name;
        Content content;
    };

    AssetBuild(const std::string& sourceFolder, const BuildCache& cache, Faults& faults);

    // The files with that ending that no step has taken yet, in the order of their paths.
    Sources Take(std::string_view suffix);
    Sources TakeIf(const std::function<bool(const SourceFile&)>& wanted);
    // All files with that ending, taken or not, for a step that only reads them.
    Sources Peek(std::string_view suffix) const;

    // Runs the work for each file, on all cores. What it throws becomes a fault of that file.
    void ForEach(const Sources& sources, const std::function<void(const SourceFile&)>& work);
    // Runs the work for each index, on all cores, and rethrows the first exception.
    static void InParallel(size_t count, const std::function<void(size_t)>& work);

    // See BuildCache::Get.
    Content Cached(std::string_view key, const std::function<std::string()>& make) const;

    // An asset that the game loads by kind and name. It is packaged as its source's folder says.
    void AddAsset(const SourceFile& source, const std::string& kind, const std::string& name, Content content);
    // A plain file in the shipped folder, or among those that the server hands out.
    void AddShippedFile(const std::string& path, Content content);
    void AddServedFile(const std::string& name, Content content);

    Faults& GetFaults() { return m_faults; }
    const Packaging& RootPackaging() const { return m_packaging.at(""); }
    const std::map<std::pair<std::string, std::string>, Asset>& BuiltAssets() const { return m_assets; }
    const FileMap& ShippedFiles() const { return m_shipped; }
    const FileMap& ServedFiles() const { return m_served; }

private:
    const Packaging& PackagingOf(const std::string& folder);
    void AddFile(FileMap& files, const std::string& path, Content content);

    std::string m_sourceFolder;
    const BuildCache& m_cache;
    Faults& m_faults;
    std::map<std::string, Packaging> m_packaging;
    std::vector<SourceFile> m_sources;
    Sources m_untaken;

    std::mutex m_mutex;
    std::map<std::pair<std::string, std::string>, Asset> m_assets;
    FileMap m_shipped;
    FileMap m_served;
};
