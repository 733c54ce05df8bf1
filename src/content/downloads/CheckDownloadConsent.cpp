/*
 * Fetches chapter content ahead of the player's saga level, with a popup for the larger downloads.
 * Check looks at the chapter two levels ahead, then puts the consent question through the account
 * recover manager, whose answer leads to the callback. DownloadForNextLevels covers the current
 * and the next level and makes its caller wait for the popup. Both ask for the download size
 * first, and both do nothing without DownloadConsent.
 */
#include "content/downloads/CheckDownloadConsent.h"

#include "backend/profile/CoreProgressBase.h"
#include "content/catalog/ContentPreloader.h"
#include "content/downloads/AccountRecoverManager.h"
#include "content/downloads/AssetDownloadCache.h"
#include "content/downloads/AssetDownloadPopupSubsequent.h"
#include "content/downloads/DownloadProgressManager.h"
#include "content/downloads/IDownloadChapters.h"
#include "engine/async/StreamError.h"
#include "engine/async/Streams.h"
#include "engine/reflect/Describe.h"
#include "ui/popups/PopupHost.h"
#include "ui/popups/generic/MessagePopup.h"

DESCRIBE(CheckDownloadConsent) {
    INJECTS(m_downloadCacher, m_progress, m_chapterManager, m_accountRecoverManager);
}

void CheckDownloadConsent::Check(Delegate<> callback) {
    // Marked before anything is asked, so a later call runs its callback at once, even while the
    // first question is open.
    if (std::exchange(m_checked, true)) return callback();

    CheckSubsequentDownloads();
    // An error leads to the offline popup, and closing that runs the callback, so the caller goes
    // on either way.
    m_accountRecoverManager->CheckDownloadConsent().First().Subscribe(
        m_disposables, callback, [callback](const StreamError&) {
            PopupHost::Show<MessagePopup>({{"title", "ERRORS/errorConnection"},
                                           {"message", "DUVO_POPUPS/downloadAssetsInfoOffline"},
                                           {"message2", "ERRORS/errorTryAgain"}})
                ->onClose.push_back(callback);
        });
}

Observable<> CheckDownloadConsent::CheckSubsequentDownloadsObservable() {
    return Streams::FromRoutine([this] { return DownloadForNextLevels(); });
}

Observable<> CheckDownloadConsent::GetDownloadOperation(const std::vector<std::string>& keys) {
    return Streams::FromRoutine([this, keys]() -> Routine {
        if (co_await m_downloadCacher->GetDownloadSize(keys) <= 0) co_return;
        // Joining a download of the same keys that is already under way avoids starting a second
        // one.
        const auto running = co_await m_downloadCacher->GetOngoingDownload(keys);
        co_await (running ? *running : m_downloadCacher->DownloadAssets(keys)).AsUnit();
    });
}

void CheckDownloadConsent::OnDestroy() {
    if (!m_disposables.IsDisposed()) m_disposables.Dispose();
}

Routine CheckDownloadConsent::DownloadForNextLevels() {
    if (!m_downloadCacher->DownloadConsent()) co_return;

    AssetDownloadCache::Keys keys{ContentPreloader::ChapterKey(ChapterIndexAhead(1))};
    // Skipped when both levels lie in one chapter, which would put the same key in twice.
    if (ChapterIndexAhead(0) != ChapterIndexAhead(1))
        keys.push_back(ContentPreloader::ChapterKey(ChapterIndexAhead(0)));
    const std::int64_t size = co_await m_downloadCacher->GetDownloadSize(keys);
    if (size <= static_cast<std::int64_t>(DownloadProgressManager::QuietDownloadBytes)) co_return;

    if (const auto running = PopupHost::GetOpenedPopup<AssetDownloadPopupSubsequent>()) {
        co_await running->OnCloseAsObservable();
    } else {
        co_await PopupHost::Show<AssetDownloadPopupSubsequent>()->Download(keys, size);
    }
}

void CheckDownloadConsent::CheckSubsequentDownloads() {
    // If a chapter ends at level 20, a player at 19 has levels 20 and 21 in different chapters and
    // goes on; at 18 the two indices match and nothing is fetched.
    if (!m_downloadCacher->DownloadConsent() || ChapterIndexAhead(2) == ChapterIndexAhead(1)) return;

    const AssetDownloadCache::Keys keys{ContentPreloader::ChapterKey(ChapterIndexAhead(2))};
    const auto download = [keys](std::int64_t size) {
        // The size arrives later, so whether a popup is open is asked now and not when the query
        // starts.
        if (size < 1 || PopupHost::IsOpen<AssetDownloadPopupSubsequent>()) return;
        std::ignore = PopupHost::Show<AssetDownloadPopupSubsequent>()->Download(keys, size);
    };
    m_downloadCacher->GetDownloadSize(keys).Subscribe(this, download, [](const StreamError&) {});
}

int CheckDownloadConsent::ChapterIndexAhead(int levels) const {
    return m_chapterManager->GetChapterIndexBySagaLevel(m_progress->CurrentSagaLevel() + levels);
}
