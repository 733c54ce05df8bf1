/*
 * Reads and writes zip archives through libzip, over bytes in memory or an open file. Opening
 * checks the whole directory before a caller can see the archive, and reading an entry then checks
 * its length and checksum. Packing writes into a growing memory source and copies the result out
 * once the archive is closed. Sources are counted by reference, and much of the code is about who
 * holds a share at each step.
 */
#include "engine/assets/ZipArchive.h"

#include "engine/assets/AssetError.h"
#include "engine/base/Files.h"

#include <ctime>
#include <memory>

#include <fmt/core.h>
#include <zip.h>

namespace {

constexpr zip_uint32_t CompressionLevel = 6;

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

// The source borrows the bytes and does not free them, so they must outlive every archive that
// uses it.
Source SourceOver(std::string_view bytes) {
    return {zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free};
}

// The archive takes a share of its own in the source.
zip_t* Open(const Source& source, int flags) {
    zip_error_t error;
    zip_error_init(&error);
    zip_t* archive = zip_open_from_source(source.get(), flags, &error);
    // The text belongs to the error object, so it is copied before that is cleaned up.
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    if (!archive) {
        throw AssetError("Cannot open the zip archive: " + reason);
    }
    // On success the archive takes over the caller's share, so another is added for the caller's
    // Source to give back. On failure nothing was taken, and the Source frees its own.
    zip_source_keep(source.get());
    return archive;
}

// Zip stores local times, so this is the same stamp in every time zone.
std::time_t FixedStamp() {
    // Years count from 1900 and the month is left at zero, so this is noon on 1 January 2000. The
    // -1 lets the system decide on summer time.
    std::tm noon{.tm_hour = 12, .tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
    return std::mktime(&noon);
}

bool IsCompressedAlready(std::string_view bytes) {
    // Pictures, their levels as the device takes them, and sounds.
    return bytes.starts_with("\x89PNG") || bytes.starts_with("\x89LEVELS") || bytes.starts_with("OggS");
}

bool AddEntry(zip_t* archive, const std::string& name, std::string_view bytes) {
    // The archive reads these bytes only when it is closed, so the entries given to Pack must stay
    // unchanged until then.
    Source source = SourceOver(bytes);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        return false;
    }
    // Once added, the source belongs to the archive, and freeing it here as well would be a double
    // free. When adding fails, it is still ours and is freed on return.
    static_cast<void>(source.release());
    const zip_int32_t method = IsCompressedAlready(bytes) ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
    return zip_set_file_compression(archive, index, method, CompressionLevel) == 0 &&
           zip_file_set_mtime(archive, index, FixedStamp(), 0) == 0;
}

std::string BytesOf(const Source& source) {
    zip_stat_t status;
    if (zip_source_stat(source.get(), &status) != 0 || zip_source_open(source.get()) != 0) {
        throw AssetError("Cannot read back the zip archive");
    }
    std::string bytes(status.size, '\0');
    zip_source_read(source.get(), bytes.data(), bytes.size());
    zip_source_close(source.get());
    return bytes;
}

} // namespace

ZipArchive::ZipArchive(zip* archive) : m_archive(archive) {}

std::unique_ptr<ZipArchive> ZipArchive::OpenFile(const std::string& path, size_t sizeLimit) {
    zip_error_t error;
    zip_error_init(&error);
    const Source source(zip_source_file_create(path.c_str(), 0, -1, &error), zip_source_free);
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    if (!source) throw AssetError(fmt::format("Cannot open the zip archive {}: {}", path, reason));
    // The object owns the archive before the entries are listed, so an exception from the listing
    // closes it through the destructor.
    std::unique_ptr<ZipArchive> archive(new ZipArchive(Open(source, ZIP_RDONLY)));
    archive->ListEntries(sizeLimit);
    return archive;
}

ZipArchive::ZipArchive(std::string bytes, size_t sizeLimit) : m_bytes(std::move(bytes)) {
    if (m_bytes.empty()) {
        throw AssetError("Cannot open the zip archive: it is empty");
    }
    // The archive reads from m_bytes for as long as it is open, so that member must not change
    // after this.
    m_archive = Open(SourceOver(m_bytes), ZIP_RDONLY);
    try {
        ListEntries(sizeLimit);
    } catch (...) {
        // The destructor does not run for a constructor that throws, so the archive is discarded
        // by hand.
        zip_discard(m_archive);
        throw;
    }
}

ZipArchive::~ZipArchive() {
    zip_discard(m_archive);
}

void ZipArchive::ListEntries(size_t sizeLimit) {
    size_t remaining = sizeLimit;
    for (zip_int64_t index = 0; index < zip_get_num_entries(m_archive, 0); ++index) {
        zip_stat_t entry;
        if (zip_stat_index(m_archive, index, 0, &entry) != 0) {
            throw AssetError("The zip archive's directory is damaged");
        }
        const std::string name = entry.name;
        if (!Files::IsSafeRelativePath(name)) {
            throw AssetError(fmt::format("The zip entry \"{}\" leads out of its folder", name));
        }
        // Comparing with what remains avoids a sum that could overflow. With a limit of 100, an
        // entry of 60 leaves 40, and a next one of 50 is refused. The sizes are those that the
        // directory states, and nothing is unpacked here.
        if (entry.size > remaining) {
            throw AssetError(fmt::format("The zip archive unpacks to more than {} bytes", sizeLimit));
        }
        remaining -= entry.size;
        // Folder entries pass the same checks but are not listed as files.
        if (!name.ends_with('/')) {
            m_names.push_back(name);
        }
    }
}

std::optional<std::string> ZipArchive::Read(const std::string& name) const {
    // Reads share one libzip handle, which must not be used by two threads at once. The names need
    // no lock, as they are filled in only while opening.
    const std::lock_guard lock(m_mutex);
    zip_stat_t entry;
    if (zip_stat(m_archive, name.c_str(), 0, &entry) != 0) {
        return std::nullopt;
    }
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(m_archive, entry.index, 0),
                                                                  zip_fclose);
    // The buffer has the size stated in the directory, and the read must fill it exactly with
    // nothing left over.
    std::string bytes(entry.size, '\0');
    char extra = 0;
    // The checksum is only tested by reading on past the end.
    if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != static_cast<zip_int64_t>(bytes.size()) ||
        zip_fread(file.get(), &extra, 1) != 0) {
        throw AssetError(fmt::format("The zip entry \"{}\" is damaged", name));
    }
    return bytes;
}

std::string ZipArchive::Pack(const std::vector<Entry>& entries) {
    const Source target = SourceOver({});
    zip_t* archive = Open(target, ZIP_TRUNCATE);
    bool succeeded = true;
    for (const auto& [name, bytes] : entries) {
        succeeded = succeeded && AddEntry(archive, name, bytes);
    }
    // A successful close frees the archive, while a failed one leaves it to be discarded. The
    // reason is copied first because its text belongs to the archive.
    if (!succeeded || zip_close(archive) != 0) {
        const std::string reason = zip_strerror(archive);
        zip_discard(archive);
        throw AssetError("Cannot write the zip archive: " + reason);
    }
    // This works after the close because target still holds its own share of the source.
    return BytesOf(target);
}
