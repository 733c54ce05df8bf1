#include "engine/device/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "engine/base/Files.h"

std::unique_ptr<FolderLock> FolderLock::Take(const std::string& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // Not handed on to the programs that the game starts, which could outlive it and keep the folder held.
    const int file = open(Files::Join(folder, "in-use.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (file < 0) return std::make_unique<FolderLock>(-1);
    int taken = 0;
    do {
        taken = flock(file, LOCK_EX | LOCK_NB);
    } while (taken != 0 && errno == EINTR);
    if (taken != 0 && errno == EWOULDBLOCK) {
        close(file);
        return nullptr;
    }
    return std::make_unique<FolderLock>(file);
}

FolderLock::~FolderLock() {
    if (m_file >= 0) close(m_file);
}
