#pragma once

#include <memory>
#include <string>

// Keeps a data folder to one running game at a time. The system lets the hold go when the process ends, however it
// ends, so a game that crashed or was killed never leaves its folder held.
class FolderLock {
public:
    // Null when another process holds the folder. A folder that cannot be held at all (a read-only one, say) is let
    // through, as the game played there before.
    static std::unique_ptr<FolderLock> Take(const std::string& folder);

    explicit FolderLock(int file) : m_file(file) {}
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int m_file;
};
