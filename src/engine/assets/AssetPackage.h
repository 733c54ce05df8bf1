#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Built assets, as bytes by kind and name: the folder that ships with the game, or one zipped bundle.
// Either holds an index and a file "<kind>/<name>" for each asset. May be read from any thread.
class AssetPackage {
public:
    static constexpr const char* IndexFile = "index.json";

    // Both throw when there is no readable package at the path.
    static std::shared_ptr<AssetPackage> OpenFolder(const std::string& path);
    static std::shared_ptr<AssetPackage> OpenBundle(const std::string& path);

    static std::string EntryPath(std::string_view kind, std::string_view name);

    bool Has(std::string_view kind, std::string_view name) const;
    // Throws AssetError when the asset is not there or is damaged.
    std::string Read(std::string_view kind, std::string_view name) const;
    // The file that holds the asset alone, as in a folder; none in a bundle, or when there is no such asset.
    std::optional<std::string> FileOf(std::string_view kind, std::string_view name) const;
    // The authored file that the asset was built from, for error messages; empty when there is no such asset.
    std::string SourceOf(std::string_view kind, std::string_view name) const;

    std::vector<std::string> Kinds() const;
    std::vector<std::string> Names(std::string_view kind) const;

private:
    using EntryReader = std::function<std::optional<std::string>(const std::string& path)>;
    using SourcesByName = std::map<std::string, std::string, std::less<>>;

    AssetPackage(const std::string& path, EntryReader readEntry, bool isFolder);

    const std::string* FindSource(std::string_view kind, std::string_view name) const;

    std::string m_path;
    EntryReader m_readEntry;
    bool m_isFolder;
    std::map<std::string, SourcesByName, std::less<>> m_index;
};
