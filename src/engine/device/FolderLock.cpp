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
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // Neither is handed on to the programs that the game starts, which could outlive it and keep the folder held.
    Closed directory{open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (directory.file < 0 || !Hold(directory.file)) {
        if (directory.file >= 0 && errno == EWOULDBLOCK) return nullptr;
        throw Unheld("The folder " + folder + " cannot be held for this program alone: " + std::strerror(errno));
    }

    const std::string lockFile = Files::Join(folder, LockFileName);
    Closed file{openat(directory.file, LockFileName, O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600)};
    struct stat status {};
    std::string problem;
    if (file.file < 0) {
        problem = errno == ELOOP    ? lockFile + " is a link: remove it, and start again"
                  : errno == EISDIR ? lockFile + " is a folder: remove it, and start again"
                                    : lockFile + ": " + std::strerror(errno);
    } else if (fstat(file.file, &status) != 0 || !S_ISREG(status.st_mode)) {
        problem = lockFile + " is not a plain file: remove it, and start again";
    } else if (!Hold(file.file)) {
        if (errno == EWOULDBLOCK) return nullptr;
        problem = lockFile + ": " + std::strerror(errno);
    }
    if (!problem.empty() && file.file >= 0) close(file.Release());
    auto lock = std::make_unique<FolderLock>(directory.Release(), file.Release());
    lock->m_lockFileProblem = std::move(problem);
    return lock;
}

FolderLock::~FolderLock() {
    if (m_file >= 0) close(m_file);
    if (m_folder >= 0) close(m_folder);
}
