/*
 * Merges the reports of downloads that run together into one popup. Report keeps the latest
 * progress by caller and shows the sums; EndReport counts the ends and closes the popup once they
 * match the callers known.
 */
#include "content/downloads/DownloadProgressManager.h"

#include "content/downloads/AssetDownloadPopup.h"
#include "engine/reflect/Describe.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(DownloadProgressManager) {}

void DownloadProgressManager::Report(const SkerryAssets::DownloadProgress& progress) {
    // A caller whose reports all stop here never enters m_callers, so its EndReport has no effect.
    if (progress.bytesTotal <= QuietDownloadBytes || !progress.caller || progress.bytesLoaded == progress.bytesTotal) {
        return;
    }
    m_callers[progress.caller] = progress;
    if (!m_popup) {
        m_popup = PopupHost::Show<AssetDownloadPopup>();
        m_popup->InitWithSkerryAssetsDownload(progress);
    }

    double loaded = 0;
    double total = 0;
    // Callers at 2 of 4 MB and 1 of 6 MB show as 3 of 10 MB.
    for (const auto& [caller, latest] : m_callers) {
        loaded += latest.bytesLoaded;
        total += latest.bytesTotal;
    }
    m_popup->UpdateWithAssetsDownload(loaded, total);
}

void DownloadProgressManager::EndReport(const void* caller) {
    if (m_callers.contains(caller) && ++m_doneCaller >= m_callers.size()) Close();
}

void DownloadProgressManager::Close() {
    if (const Ref<AssetDownloadPopup> popup = std::exchange(m_popup, nullptr)) popup->Close();
    m_callers.clear();
    m_doneCaller = 0;
}
