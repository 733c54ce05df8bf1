#pragma once

#include <string>
#include <vector>
#include "engine/async/Task.h"
#include "engine/base/Object.h"
#include "engine/inject/Inject.h"
#include "engine/reflect/Described.h"

class AccountRecoverManager;
class AssetDownloadCache;
class IDownloadChapters;
class CoreProgressBase;

// Decides, on the map, when a chapter's content is fetched ahead of play.
class CheckDownloadConsent : public Object {
    DESCRIBED(CheckDownloadConsent, Object)

public:
    // Once for each visit to the map: fetches the next chapter when it is close, asking first if need be.
    void Check(Delegate<> callback);
    // Completes when what the next two levels need is on the device.
    Observable<> CheckSubsequentDownloadsObservable();
    // Follows the running download of the keys, or starts one, when anything is missing.
    Observable<> GetDownloadOperation(const std::vector<std::string>& keys);
    void OnDestroy();

private:
    Routine DownloadForNextLevels();
    void CheckSubsequentDownloads();
    int ChapterIndexAhead(int levels) const;

    Inject<AssetDownloadCache> m_downloadCacher;
    Inject<CoreProgressBase> m_progress;
    Inject<IDownloadChapters> m_chapterManager;
    Inject<AccountRecoverManager> m_accountRecoverManager;
    // The consent question and the offline popup.
    SubscriptionBag m_disposables;
    bool m_checked = false;
};
