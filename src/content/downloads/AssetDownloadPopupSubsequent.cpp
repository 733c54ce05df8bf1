/*
 * Joins or starts a download, shows its progress and closes itself. Download makes one replayed
 * stream with two users: the popup, which watches until a level starts, and the caller, who gets
 * the whole of it. Progress goes to the bar, and the end goes through Finish.
 */
#include "content/downloads/AssetDownloadPopupSubsequent.h"

#include "content/downloads/DownloadBar.h"
#include "content/downloads/DownloadProgressManager.h"
#include "core/events/EventManager.h"
#include "core/events/records/GlobalState.h"
#include "core/events/records/SceneEvents.h"
#include "engine/async/StreamError.h"
#include "engine/async/Streams.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

DESCRIBE(AssetDownloadPopupSubsequent) {
    FIELDS(m_downloadingText, m_downloadCompleteText, m_progressBar);
    INJECTS(m_downloadCache);
}

Observable<> AssetDownloadPopupSubsequent::Download(const AssetDownloadCache::Keys& keys, std::int64_t size) {
    // With nothing to fetch, the cache is not asked at all.
    if (size == 0) {
        Finish();
        return Streams::Just();
    }
    m_progressBar->ShowStart(static_cast<double>(size));

    // Replay is tied to the cache and not to this popup, so closing the popup does not end the
    // caller's stream.
    const AssetDownloadCache::Download download =
        m_downloadCache->GetOngoingDownload(keys)
            .SelectObservable([this, keys](const std::optional<AssetDownloadCache::Download>& running) {
                return ContinueOrBegin(running, keys);
            })
            .Replay(m_downloadCache);
    const auto levelStarts = EventManager::AsObservable<Event_OnTransitionStarted>().Filter(
        [](const Event_OnTransitionStarted& event) { return event.toState == GlobalState::Core; });
    // TakeUntil cuts only the popup's own subscription.
    download.TakeUntil(levelStarts)
        .Subscribe(
            this, [this](const SkerryAssets::DownloadProgress& progress) { OnProgress(progress); },
            [this](const StreamError&) { Close(); }, [this] { Finish(); });
    return download.AsUnit();
}

AssetDownloadCache::Download AssetDownloadPopupSubsequent::ContinueOrBegin(
    const std::optional<AssetDownloadCache::Download>& running, const AssetDownloadCache::Keys& keys) {
    // DownloadAssets looks for a running download again, so one begun since the lookup is joined.
    return running ? *running : m_downloadCache->DownloadAssets(keys);
}

void AssetDownloadPopupSubsequent::OnProgress(const SkerryAssets::DownloadProgress& progress) {
    // Smaller downloads leave the bar as ShowStart set it.
    if (progress.bytesTotal < DownloadProgressManager::QuietDownloadBytes) return;
    m_progressBar->Show(progress.bytesLoaded, progress.bytesTotal);
}

void AssetDownloadPopupSubsequent::Finish() {
    m_downloadingText->SetActive(false);
    m_downloadCompleteText->SetActive(true);
    Close();
}
