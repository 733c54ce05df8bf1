/*
 * Combines the injected content downloaders into one answer on readiness, and deletes the folder
 * of downloaded assets.
 */
#include "content/downloads/AssetsManager.h"

#include "engine/base/Files.h"
#include "engine/device/Folders.h"
#include "engine/reflect/Describe.h"

DESCRIBE(AssetsManager) {
    INJECTS(m_downloaders);
}

bool AssetsManager::IsContentReady() const {
    // With no downloaders at all, this is true.
    return std::ranges::all_of(m_downloaders, [](const auto& downloader) { return downloader->IsContentReady(); });
}

void AssetsManager::DeleteDownloadedAssets() {
    try {
        Files::DeleteFolder(m_assetsDataPath);
    } catch (const FileError&) {
        // Whatever cannot be deleted stays where it is, unreported.
    }
}
