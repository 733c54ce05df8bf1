#pragma once

#include "backend/session/SkerryAssets.h"
#include "content/downloads/AssetDownloadCache.h"
#include "engine/async/Observable.h"
#include "engine/async/Subject.h"
#include "engine/async/Task.h"
#include "engine/base/Ref.h"
#include "engine/inject/Inject.h"
#include "engine/reflect/Enum.h"
#include "ui/popups/Popup.h"

class DownloadBar;
class LocalizedRichText;
class ParticleSystem;
class SceneObject;

// Asks the player whether further chapters may be downloaded, and shows that download. It also serves as a plain
// display of progress, without buttons.
class AssetDownloadPopup : public UI::Popup {
    DESCRIBED(AssetDownloadPopup, UI::Popup)

public:
    enum class DownloadState { DownloadMetadata, ReadyToDownload, DownloadAssets, Success, Error };
    friend ENUM_NAMES(DownloadState, DownloadMetadata, ReadyToDownload, DownloadAssets, Success, Error);

    void SetDownloadKeys(AssetDownloadCache::Keys keys);
    // One value when it closes, also to a later subscriber: whether the content has been downloaded.
    Observable<bool> DownloadResponse() const { return m_response; }

    void InitWithSkerryAssetsDownload(const SkerryAssets::DownloadProgress& progress);
    void UpdateWithAssetsDownload(double bytesLoaded, double bytesTotal);

    void Close() override;
    bool SupportsLocalizationScreenshots() const override { return false; }

private:
    void Run(Routine step);
    Routine ContinueOrDownloadMetaData();
    void Confirm();
    Routine Follow(AssetDownloadCache::Download download);
    Routine PlayConfettiAndClose();
    void SetState(DownloadState state);
    void ShowSize(double bytes);

    Ref<DownloadBar> m_progressBar;
    Ref<LocalizedRichText> m_infoLabel;
    Ref<SceneObject> m_errorLabel;
    Ref<SceneObject> m_confirmButton;
    Ref<SceneObject> m_closeButton;
    Ref<SceneObject> m_downloadIndicator;
    Ref<ParticleSystem> m_confetti;
    Inject<AssetDownloadCache> m_downloadCache;

    AssetDownloadCache::Keys m_keys;
    ReplaySubject<bool> m_response;
    DownloadState m_downloadState = DownloadState::DownloadMetadata;
};
