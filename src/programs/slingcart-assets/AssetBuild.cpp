/*
 * Lists the authored files once, hands them to the build steps and collects what the steps make.
 * The packaging of every source's folder is settled during construction, so later steps only read
 * it. Taking files changes the shared list of untaken ones without a lock and so belongs between
 * the parallel stretches, while results are added under the mutex. A failure in ForEach is
 * recorded against its file and the others go on, whereas InParallel hands the exception to its
 * caller.
 */
#include "programs/slingcart-assets/AssetBuild.h"

#include "engine/assets/AssetError.h"
#include "engine/base/Files.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>

#include <fmt/core.h>

namespace {

bool IsSource(const std::string& fileName) {
    return fileName != Packaging::FileName && !fileName.starts_with('.') && !fileName.ends_with(".md");
}

} // namespace

AssetBuild::AssetBuild(const std::string& sourceFolder, const BuildCache& cache, Faults& faults)
    : m_sourceFolder(sourceFolder), m_cache(cache), m_faults(faults) {
    // Makes the root's entry even when there are no sources, since RootPackaging uses at(), which
    // throws on a missing key.
    PackagingOf("");
    for (const std::string& path : Files::ListRecursively(sourceFolder)) {
        if (const std::string fileName = Files::NameOf(path); IsSource(fileName)) {
            // The stem ends at the first dot, so "boot.scene.json" gives "boot".
            m_sources.push_back({Files::Join(sourceFolder, path), path, fileName.substr(0, fileName.find('.')),
                                 PackagingOf(Files::FolderOf(path))});
        }
    }
    // Pointers are taken only once m_sources is complete, because a growing vector moves its
    // elements and would leave them dangling.
    for (const SourceFile& source : m_sources) {
        m_untaken.push_back(&source);
    }
}

// The reference stays valid while further folders are added, as a std::map does not move its
// elements.
const Packaging& AssetBuild::PackagingOf(const std::string& folder) {
    if (const auto known = m_packaging.find(folder); known != m_packaging.end()) {
        return known->second;
    }
    // Starts from the parent's packaging: "a/b" builds on "a", which builds on the root. A folder
    // without a file of its own thus has its parent's.
    Packaging packaging = folder.empty() ? Packaging() : PackagingOf(Files::FolderOf(folder));
    const std::string path = Files::Join(Files::Join(m_sourceFolder, folder), Packaging::FileName);
    if (const std::optional<std::string> text = Files::TryRead(path)) {
        // The assignment comes last, so a file that fails to parse leaves the parent's packaging
        // in force.
        m_faults.Catch(path, [&] { packaging = packaging.With(Json::ParseAuthored(*text, path)); });
    }
    return m_packaging[folder] = std::move(packaging);
}

AssetBuild::Sources AssetBuild::Take(std::string_view suffix) {
    // The order of the steps matters: a step that takes ".json" leaves nothing for a later one
    // that wants ".scene.json".
    return TakeIf([suffix](const SourceFile& source) { return source.path.ends_with(suffix); });
}

AssetBuild::Sources AssetBuild::TakeIf(const std::function<bool(const SourceFile&)>& wanted) {
    Sources taken;
    Sources left;
    for (const SourceFile* source : m_untaken) {
        (wanted(*source) ? taken : left).push_back(source);
    }
    m_untaken = std::move(left);
    return taken;
}

AssetBuild::Sources AssetBuild::Peek(std::string_view suffix) const {
    Sources found;
    for (const SourceFile& source : m_sources) {
        if (source.path.ends_with(suffix)) found.push_back(&source);
    }
    return found;
}

void AssetBuild::ForEach(const Sources& sources, const std::function<void(const SourceFile&)>& work) {
    InParallel(sources.size(),
               [&](size_t index) { m_faults.Catch(sources[index]->path, [&] { work(*sources[index]); }); });
}

void AssetBuild::InParallel(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    const auto drain = [&] {
        // Each index goes to exactly one thread, and a thread busy with a slow item does not hold
        // up the rest.
        for (size_t index = next++; index < count; index = next++) {
            work(index);
        }
    };
    // Declared after `next` and `drain`, which the workers use. If an exception leaves this
    // function, the futures are destroyed first, and those of std::async wait for their threads.
    std::vector<std::future<void>> workers;
    // The calling thread works too, hence the + 1: on 8 cores, 100 items start 7 workers, 3 items
    // start 2, and a single item none. An unknown number of cores counts as 0, and the caller does
    // everything.
    while (workers.size() + 1 < std::min<size_t>(count, std::thread::hardware_concurrency())) {
        workers.push_back(std::async(std::launch::async, drain));
    }
    drain();
    for (std::future<void>& worker : workers) {
        worker.get();
    }
}

Content AssetBuild::Cached(std::string_view key, const std::function<std::string()>& make) const {
    return m_cache.Get(key, make);
}

void AssetBuild::AddAsset(const SourceFile& source, const std::string& kind, const std::string& name, Content content) {
    if (!Files::IsSafeRelativePath(name)) {
        m_faults.Add(source.path, fmt::format("\"{}\" cannot be an asset's name", name));
        return;
    }
    const std::lock_guard lock(m_mutex);
    // The first asset of a kind and name stays; a second is dropped and becomes a fault that names
    // the first one's source.
    const auto [entry, isNew] = m_assets.try_emplace({kind, name}, Asset{&source, kind, name, std::move(content)});
    if (!isNew) {
        m_faults.Add(source.path, fmt::format("the {} \"{}\" is also in {}", kind, name, entry->second.source->path));
    }
}

void AssetBuild::AddShippedFile(const std::string& path, Content content) {
    AddFile(m_shipped, path, std::move(content));
}

void AssetBuild::AddServedFile(const std::string& name, Content content) {
    AddFile(m_served, name, std::move(content));
}

void AssetBuild::AddFile(FileMap& files, const std::string& path, Content content) {
    const std::lock_guard lock(m_mutex);
    // Knows no source to blame, unlike AddAsset, and throws; within ForEach that becomes a fault
    // of the file being worked on. Shipped and served files have separate maps, so one path may
    // occur in both.
    if (!Files::IsSafeRelativePath(path) || !files.try_emplace(path, std::move(content)).second) {
        throw AssetError(fmt::format("the output file \"{}\" is badly named or made twice", path));
    }
}
