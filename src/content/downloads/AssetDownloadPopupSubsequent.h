#pragma once

#include <cstdint>

#include "backend/session/SkerryAssets.h"
#include "content/downloads/AssetDownloadCache.h"
#include "engine/async/Observable.h"
#include "engine/base/Ref.h"
#include "engine/inject/Inject.h"
#include "ui/popups/Popup.h"

class DownloadBar;
class SceneObject;

// Shows a download that the player has already agreed to. It closes when that ends or fails, or a level starts.
class AssetDownloadPopupSubsequent : public UI::Popup {
    DESCRIBED(AssetDownloadPopupSubsequent, UI::Popup)

public:
    // Joins the keys' download, or starts it. The stream follows it to its end, whatever becomes of the popup.
    Observable<> Download(const AssetDownloadCache::Keys& keys, std::int64_t size);

    bool SupportsLocalizationScreenshots() const override { return false; }

private:
    // The running download of the keys when there is one, else a new one.
    AssetDownloadCache::Download ContinueOrBegin(const std::optional<AssetDownloadCache::Download>& running,
                                                 const AssetDownloadCache::Keys& keys);
    void OnProgress(const SkerryAssets::DownloadProgress& progress);
    void Finish();

    Ref<SceneObject> m_downloadingText;
    Ref<SceneObject> m_downloadCompleteText;
    Ref<DownloadBar> m_progressBar;
    Inject<AssetDownloadCache> m_downloadCache;
};
