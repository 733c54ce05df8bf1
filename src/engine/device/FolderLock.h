#pragma once

#include <memory>
#include <stdexcept>
#include <string>

// Keeps a data folder to one running game at a time. The system lets the hold go when the process ends, however it
// ends, so a game that crashed or was killed never leaves its folder held.
class FolderLock {
public:
    // Why a folder that no one else holds cannot be held.
    class Unheld : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // Null when another process holds the folder; throws Unheld when the folder cannot be held at all.
    static std::unique_ptr<FolderLock> Take(const std::string& folder);

    // Of -1 and -1, a hold of nothing, for a folder that is used all the same.
    FolderLock(int folder, int file) : m_folder(folder), m_file(file) {}
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Why the lock file in the folder, which older copies hold, could not be held beside the folder (it is a folder or
    // a link, or the folder is read-only), or empty.
    const std::string& LockFileProblem() const { return m_lockFileProblem; }

private:
    int m_folder;
    int m_file;
    std::string m_lockFileProblem;
};
