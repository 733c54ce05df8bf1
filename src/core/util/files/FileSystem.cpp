/*
 * Copies a folder tree by recursion: first a folder's own files, then each subfolder through the
 * same function.
 */
#include "core/util/files/FileSystem.h"

#include "core/util/logging/Debug.h"
#include "engine/base/Files.h"

#include <algorithm>

bool FileSystem::CopyDirectory(const std::string& from, const std::string& to) {
    try {
        if (!Files::FolderExists(from)) {
            throw FileError(from + " is no folder");
        }
        Files::CreateFolder(to);
        for (const std::string& name : Files::List(from)) {
            Files::Copy(Files::Join(from, name), Files::Join(to, name));
        }
        // Stops at the first subfolder that gives false, which has logged its own error by then.
        // What was copied before stays in place. Without subfolders the result is true.
        return std::ranges::all_of(Files::ListFolders(from), [&](const std::string& name) {
            return CopyDirectory(Files::Join(from, name), Files::Join(to, name));
        });
    } catch (const FileError& error) {
        Debug::LogErrorFormat("Error saving:{0}", error.what());
        return false;
    }
}
