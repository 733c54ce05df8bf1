/*
 * Keeps each made result as a file named by the MD5 of its key, with the file's modification time
 * as the record of its last use. Get renews that time whenever it finds the file, and Prune
 * deletes by it, so the two must agree on what the time means.
 */
#include "programs/slingcart-assets/BuildCache.h"

#include "engine/base/Crypto.h"
#include "engine/base/Files.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr std::chrono::days KeptFor(14);
constexpr std::chrono::days PruneInterval(1);

// Also true for a file that is not there.
bool IsOlderThan(const std::string& path, std::chrono::days age) {
    std::error_code error;
    const fs::file_time_type written = fs::last_write_time(path, error);
    return error || written < fs::file_time_type::clock::now() - age;
}

// False for a file that is not there.
bool MarkAsUsed(const std::string& path) {
    std::error_code error;
    fs::last_write_time(path, fs::file_time_type::clock::now(), error);
    return !error;
}

} // namespace

std::string BuildCache::DefaultFolder() {
    // A variable that is set but empty counts as unset.
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache) {
        return Files::Join(cache, "slingcart/assets");
    }
    const char* home = std::getenv("HOME");
    return Files::Join(home ? home : ".", ".cache/slingcart/assets");
}

Content BuildCache::Get(std::string_view key, const std::function<std::string()>& make) const {
    const std::string digest = Crypto::Md5Hex(key);
    const std::string path = Files::Join(m_folder, digest);
    // Touching the file both tests whether it is there and keeps Prune away from it for another 14
    // days.
    if (!MarkAsUsed(path)) {
        Files::WriteAtomically(path, make());
    }
    // The digest is the key's, not that of the bytes, so contents can be compared without opening
    // the file.
    return {digest, [path] { return Files::Read(path); }};
}

void BuildCache::Prune() const {
    const std::string marker = Files::Join(m_folder, "last-pruned");
    if (!IsOlderThan(marker, PruneInterval)) {
        return;
    }
    // Written before the sweep, so that the marker, which lies in the same folder, is fresh when
    // the loop reaches it.
    Files::WriteAtomically(marker, "");
    for (const std::string& name : Files::List(m_folder)) {
        if (const std::string path = Files::Join(m_folder, name); IsOlderThan(path, KeptFor)) {
            Files::Delete(path);
        }
    }
}
