#include "engine/base/Files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/core.h>

namespace fs = std::filesystem;

namespace {

constexpr mode_t NewFileMode = 0666;
constexpr mode_t PrivateFileMode = 0600;
constexpr int64_t NanosecondsPerSecond = 1'000'000'000;

[[noreturn]] void Fail(const char* action, const std::string& path,
                       std::error_code error = {errno, std::generic_category()}) {
    throw FileError(fmt::format("cannot {} {}: {}", action, path, error.message()));
}

class OpenFile {
public:
    OpenFile(const std::string& path, int flags, mode_t mode = NewFileMode)
        : m_path(path), m_descriptor(::open(path.c_str(), flags | O_CLOEXEC, mode)) {
        if (m_descriptor < 0) {
            Fail("open", path);
        }
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { ::close(m_descriptor); }

    // Reads straight into room for as much as the file says it holds, and a byte more to find its end in the same
    // read: growing the room as it fills made a large file cost several times its size in copies and page faults.
    // What the file gains meanwhile is read too.
    std::string ReadAll() {
        constexpr size_t UnknownSize = 64 * 1024;
        struct stat status {};
        const bool sized = ::fstat(m_descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0;
        std::string bytes(sized ? static_cast<size_t>(status.st_size) + 1 : UnknownSize, '\0');
        size_t filled = 0;
        while (true) {
            if (filled == bytes.size()) bytes.resize(2 * bytes.size());
            const ssize_t count = ::read(m_descriptor, bytes.data() + filled, bytes.size() - filled);
            if (count > 0) {
                filled += static_cast<size_t>(count);
            } else if (count == 0) {
                break;
            } else if (errno != EINTR) {
                Fail("read", m_path);
            }
        }
        bytes.resize(filled);
        return bytes;
    }

    void WriteAll(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t count = ::write(m_descriptor, bytes.data(), bytes.size());
            if (count >= 0) {
                bytes.remove_prefix(static_cast<size_t>(count));
            } else if (errno != EINTR) {
                Fail("write", m_path);
            }
        }
    }

    // EINVAL means that the file system has nothing to flush for this kind of file.
    void FlushToDisk() {
        if (::fsync(m_descriptor) != 0 && errno != EINVAL) {
            Fail("flush", m_path);
        }
    }

private:
    std::string m_path;
    int m_descriptor;
};

struct stat StatusOf(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        Fail("find", path);
    }
    return status;
}

void CreateFolderFor(const std::string& path) {
    if (const std::string folder = Files::FolderOf(path); !folder.empty()) {
        Files::CreateFolder(folder);
    }
}

void WriteAndRename(const std::string& path, std::string_view bytes, bool durable) {
    static std::atomic<unsigned> counter;
    CreateFolderFor(path);
    const std::string temporary = fmt::format("{}.{}-{}.tmp", path, ::getpid(), counter++);
    try {
        OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC, durable ? PrivateFileMode : NewFileMode);
        file.WriteAll(bytes);
        if (durable) {
            file.FlushToDisk();
        }
        Files::Move(temporary, path);
    } catch (const FileError&) {
        ::unlink(temporary.c_str());
        throw;
    }
}

template <class Iterator>
std::vector<std::string> ListEntries(const std::string& folder, bool folders) {
    std::vector<std::string> names;
    if (!Files::FolderExists(folder)) {
        return names;
    }
    const std::string prefix = Files::Join(folder, "");
    std::error_code error;
    for (Iterator entry(prefix, error); !error && entry != Iterator(); entry.increment(error)) {
        std::error_code vanished;
        if (folders ? entry->is_directory(vanished) : entry->is_regular_file(vanished)) {
            names.push_back(entry->path().native().substr(prefix.size()));
        }
    }
    if (error) {
        Fail("list", folder, error);
    }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

bool Files::Exists(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool Files::FolderExists(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

int64_t Files::Size(const std::string& path) {
    return StatusOf(path).st_size;
}

int64_t Files::ModifiedTime(const std::string& path) {
    const timespec time = StatusOf(path).st_mtim;
    return time.tv_sec * NanosecondsPerSecond + time.tv_nsec;
}

std::string Files::Read(const std::string& path) {
    return OpenFile(path, O_RDONLY).ReadAll();
}

std::optional<std::string> Files::TryRead(const std::string& path) {
    if (!Exists(path)) {
        return std::nullopt;
    }
    try {
        return Read(path);
    } catch (const FileError&) {
        return std::nullopt;
    }
}

std::shared_ptr<const std::string_view> Files::Map(const std::string& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return nullptr;
    struct stat status {};
    void* bytes = MAP_FAILED;
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0)
        bytes = ::mmap(nullptr, static_cast<size_t>(status.st_size), PROT_READ, MAP_PRIVATE, descriptor, 0);
    ::close(descriptor);
    if (bytes == MAP_FAILED) return nullptr;
    const auto* view = new std::string_view(static_cast<const char*>(bytes), static_cast<size_t>(status.st_size));
    return std::shared_ptr<const std::string_view>(view, [](const std::string_view* mapped) {
        ::munmap(const_cast<char*>(mapped->data()), mapped->size());
        delete mapped;
    });
}

void Files::Write(const std::string& path, std::string_view bytes) {
    CreateFolderFor(path);
    OpenFile(path, O_WRONLY | O_CREAT | O_TRUNC).WriteAll(bytes);
}

void Files::Append(const std::string& path, std::string_view bytes) {
    CreateFolderFor(path);
    OpenFile(path, O_WRONLY | O_CREAT | O_APPEND).WriteAll(bytes);
}

void Files::WriteAtomically(const std::string& path, std::string_view bytes) {
    WriteAndRename(path, bytes, false);
}

void Files::Replace(const std::string& path, std::string_view bytes) {
    WriteAndRename(path, bytes, true);
    const std::string folder = FolderOf(path);
    OpenFile(folder.empty() ? "." : folder, O_RDONLY | O_DIRECTORY).FlushToDisk();
}

void Files::Copy(const std::string& from, const std::string& to) {
    WriteAtomically(to, Read(from));
}

void Files::Move(const std::string& from, const std::string& to) {
    CreateFolderFor(to);
    if (::rename(from.c_str(), to.c_str()) == 0) {
        return;
    }
    if (errno != EXDEV) {
        Fail("move", from + " to " + to);
    }
    Replace(to, Read(from));
    Delete(from);
}

bool Files::Delete(const std::string& path) {
    if (::unlink(path.c_str()) == 0) {
        return true;
    }
    if (errno != ENOENT && errno != ENOTDIR) {
        Fail("delete", path);
    }
    return false;
}

void Files::CreateFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    if (error) {
        Fail("create", path, error);
    }
}

void Files::DeleteFolder(const std::string& path) {
    std::error_code error;
    fs::remove_all(path, error);
    if (error) {
        Fail("delete", path, error);
    }
}

std::vector<std::string> Files::List(const std::string& folder) {
    return ListEntries<fs::directory_iterator>(folder, false);
}

std::vector<std::string> Files::ListFolders(const std::string& folder) {
    return ListEntries<fs::directory_iterator>(folder, true);
}

std::vector<std::string> Files::ListRecursively(const std::string& folder) {
    return ListEntries<fs::recursive_directory_iterator>(folder, false);
}

std::string Files::Join(std::string_view folder, std::string_view name) {
    std::string path(folder);
    if (!path.empty() && path.back() != '/') {
        path += '/';
    }
    return path.append(name);
}

std::string Files::FolderOf(std::string_view path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) {
        return "";
    }
    return std::string(path.substr(0, std::max<size_t>(slash, 1)));
}

std::string Files::NameOf(std::string_view path) {
    return std::string(path.substr(path.rfind('/') + 1));
}

std::string Files::StemOf(std::string_view path) {
    const std::string name = NameOf(path);
    return name.substr(0, name.rfind('.'));
}

std::string Files::ExtensionOf(std::string_view path) {
    return NameOf(path).substr(StemOf(path).size());
}

bool Files::IsSafeRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find_first_of(std::string_view("\\\0", 2)) != path.npos) {
        return false;
    }
    return fmt::format("/{}/", path).find("/../") == std::string::npos;
}

TemporaryFolder::TemporaryFolder() : m_path((fs::temp_directory_path() / "slingcart-XXXXXX").string()) {
    if (!::mkdtemp(m_path.data())) {
        Fail("create", m_path);
    }
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}
