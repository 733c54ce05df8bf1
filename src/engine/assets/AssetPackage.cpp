/*
 * Serves built assets from a folder or a zipped bundle through one reader function, so that the
 * two differ only in how an entry's bytes are fetched. The constructor loads the index through
 * that same reader, and the index then decides what exists: lookups consult it before any entry is
 * read.
 */
#include "engine/assets/AssetPackage.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/ZipArchive.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"

#include <fmt/core.h>

AssetPackage::AssetPackage(const std::string& path, EntryReader readEntry, bool isFolder)
    : m_path(path), m_readEntry(std::move(readEntry)), m_isFolder(isFolder) {
    const std::optional<std::string> text = m_readEntry(IndexFile);
    if (!text) {
        throw AssetError(fmt::format("{} holds no built assets", path));
    }
    const Json index = Json::Parse(*text);
    for (const auto& [kind, assets] : index.Members()) {
        SourcesByName& sources = m_index[kind];
        for (const auto& [name, source] : assets.Members()) {
            // The hint makes insertion cheap when names arrive sorted; in any other order they
            // still land in the right place. A repeated name would keep its first source.
            sources.emplace_hint(sources.end(), name, source.AsString());
        }
    }
}

std::shared_ptr<AssetPackage> AssetPackage::OpenFolder(const std::string& path) {
    // The path is captured by value because the reader outlives this call.
    const auto readEntry = [path](const std::string& entry) { return Files::TryRead(Files::Join(path, entry)); };
    // std::make_shared cannot reach the private constructor, hence the plain new.
    return std::shared_ptr<AssetPackage>(new AssetPackage(path, readEntry, true));
}

std::shared_ptr<AssetPackage> AssetPackage::OpenBundle(const std::string& path) {
    // Bundles are read from their files, which hold what is not in use more cheaply than memory does.
    const std::shared_ptr<ZipArchive> archive = ZipArchive::OpenFile(path);
    // The reader shares ownership of the archive, which therefore lives as long as the package
    // does.
    const auto readEntry = [archive](const std::string& entry) { return archive->Read(entry); };
    return std::shared_ptr<AssetPackage>(new AssetPackage(path, readEntry, false));
}

std::string AssetPackage::EntryPath(std::string_view kind, std::string_view name) {
    return Files::Join(kind, name);
}

// The pointer leads into m_index, which does not change after construction, so it holds for as
// long as the package lives.
const std::string* AssetPackage::FindSource(std::string_view kind, std::string_view name) const {
    const auto sources = m_index.find(kind);
    if (sources == m_index.end()) {
        return nullptr;
    }
    const auto source = sources->second.find(name);
    return source == sources->second.end() ? nullptr : &source->second;
}

bool AssetPackage::Has(std::string_view kind, std::string_view name) const {
    return FindSource(kind, name) != nullptr;
}

std::string AssetPackage::Read(std::string_view kind, std::string_view name) const {
    // A file that the index does not list is never read, even if it lies in the folder. A listed
    // one whose entry cannot be had ends in the same error.
    std::optional<std::string> bytes = Has(kind, name) ? m_readEntry(EntryPath(kind, name)) : std::nullopt;
    if (!bytes) {
        throw AssetError(fmt::format("{} lacks the {} \"{}\"", m_path, kind, name));
    }
    return std::move(*bytes);
}

std::optional<std::string> AssetPackage::FileOf(std::string_view kind, std::string_view name) const {
    if (!m_isFolder || !Has(kind, name)) return std::nullopt;
    return Files::Join(m_path, EntryPath(kind, name));
}

std::string AssetPackage::SourceOf(std::string_view kind, std::string_view name) const {
    const std::string* source = FindSource(kind, name);
    return source ? *source : "";
}

std::vector<std::string> AssetPackage::Kinds() const {
    std::vector<std::string> kinds;
    for (const auto& [kind, sources] : m_index) {
        kinds.push_back(kind);
    }
    return kinds;
}

std::vector<std::string> AssetPackage::Names(std::string_view kind) const {
    std::vector<std::string> names;
    if (const auto sources = m_index.find(kind); sources != m_index.end()) {
        for (const auto& [name, source] : sources->second) {
            names.push_back(name);
        }
    }
    return names;
}
