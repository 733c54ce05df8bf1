#include "engine/device/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include "engine/base/Files.h"

namespace {

constexpr const char* LockFileName = "in-use.lock";

// Whether the hold was taken: false when another process has it, and errno says why otherwise.
bool Hold(int file) {
    int taken = 0;
    do {
        taken = flock(file, LOCK_EX | LOCK_NB);
    } while (taken != 0 && errno == EINTR);
    return taken == 0;
}

struct Closed {
    int file;
    ~Closed() {
        if (file >= 0) close(file);
    }
    int Release() { return std::exchange(file, -1); }
};

} // namespace

// The folder itself is what is held: the lock file in it can be removed or replaced while a game runs, and a second
// game would then hold the new one. The lock file is held too, as the games before this one held only it.
std::unique_ptr<FolderLock> FolderLock::Take(const std::string& folder) {
    const auto unheld = [&](const std::string& what) {
        return Unheld("The folder " + folder + " cannot be held for this program alone: " + what);
    };
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // Neither is handed on to the programs that the game starts, which could outlive it and keep the folder held.
    Closed directory{open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (directory.file < 0) throw unheld(std::strerror(errno));
    if (!Hold(directory.file)) {
        if (errno == EWOULDBLOCK) return nullptr;
        throw unheld(std::strerror(errno));
    }

    const std::string lockFile = Files::Join(folder, LockFileName);
    Closed file{openat(directory.file, LockFileName, O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600)};
    struct stat status {};
    if (file.file < 0 && errno == ELOOP) throw unheld(lockFile + " is a link: remove it, and start again");
    if (file.file < 0 && errno == EISDIR) throw unheld(lockFile + " is a folder: remove it, and start again");
    if (file.file < 0) throw unheld(lockFile + ": " + std::strerror(errno));
    if (fstat(file.file, &status) != 0 || !S_ISREG(status.st_mode)) {
        throw unheld(lockFile + " is not a plain file: remove it, and start again");
    }
    if (!Hold(file.file)) {
        if (errno == EWOULDBLOCK) return nullptr;
        throw unheld(lockFile + ": " + std::strerror(errno));
    }
    return std::make_unique<FolderLock>(directory.Release(), file.Release());
}

FolderLock::~FolderLock() {
    if (m_file >= 0) close(m_file);
    if (m_folder >= 0) close(m_folder);
}
