#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct zip;

// A zip archive held in memory, or read from its file. May be read from any thread.
//
// Archives come from the network, so opening one throws AssetError when it is damaged or cut short, unpacks to more
// than the size limit, or has an entry whose name would lead out of a folder.
class ZipArchive {
public:
    // An entry's name and its bytes.
    using Entry = std::pair<std::string, std::string>;

    static constexpr size_t DefaultSizeLimit = 256 * 1024 * 1024;

    explicit ZipArchive(std::string bytes, size_t sizeLimit = DefaultSizeLimit);
    // Holds only the archive's directory, and reads an entry from the file when it is asked for. The file stays open
    // until the archive is destroyed, so one that is deleted or replaced meanwhile is still read as it was opened.
    static std::unique_ptr<ZipArchive> OpenFile(const std::string& path, size_t sizeLimit = DefaultSizeLimit);
    ~ZipArchive();

    // The bytes of an archive of at least one entry. The same entries always give the same bytes.
    static std::string Pack(const std::vector<Entry>& entries);

    // The files, in the archive's order.
    const std::vector<std::string>& Names() const { return m_names; }
    // None when there is no such entry. Throws AssetError when it is damaged.
    std::optional<std::string> Read(const std::string& name) const;

private:
    explicit ZipArchive(zip* archive);

    void ListEntries(size_t sizeLimit);

    std::string m_bytes;
    zip* m_archive = nullptr;
    std::vector<std::string> m_names;
    mutable std::mutex m_mutex;
};
