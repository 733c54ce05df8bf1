/*
 * Finds a source file for a script: Folder climbs from the working folder to the project's root,
 * and FindOne searches tests/ there before it turns to assets/.
 */
#include "programs/slingcart-drive/ProjectFiles.h"

#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "programs/slingcart-drive/Driver.h"

namespace ProjectFiles {

std::string Folder() {
    std::string folder = ".";
    // Climbs at most four levels, so the search also ends when no folder above holds the
    // scenarios.
    for (int depth = 0; depth < 4 && !Files::FolderExists(folder + "/tests/scenarios"); ++depth) {
        folder += "/..";
    }
    return folder;
}

std::string FindOne(const std::function<bool(const std::string& path)>& matches, const std::string& what) {
    for (const char* top : {"tests", "assets"}) {
        const std::string folder = Files::Join(Folder(), top);
        std::vector<std::string> found;
        for (const std::string& path : Files::ListRecursively(folder)) {
            if (matches(path)) found.push_back(path);
        }
        if (found.size() > 1) throw DriveFailure("{0} names more than one file: {1}", what, Strings::Join(found, ", "));
        // The listed paths are relative to the folder searched, so it goes back in front.
        if (!found.empty()) return Files::Join(folder, found.front());
    }
    return {};
}

} // namespace ProjectFiles
