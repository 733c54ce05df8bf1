/*
 * Leads the player from measuring a download, through confirming it, to its end. SetDownloadKeys
 * starts this: a download already running is followed at once, otherwise the size is shown and
 * Confirm begins one. Run turns a failure in either routine into the error state, and Close gives
 * the one response. InitWithSkerryAssetsDownload and UpdateWithAssetsDownload are a separate way
 * in, for a caller that supplies the progress itself.
 */
#include "content/downloads/AssetDownloadPopup.h"

#include "content/downloads/DownloadBar.h"
#include "core/services/AnalyticsEvents.h"
#include "core/util/logging/Debug.h"
#include "engine/async/StreamError.h"
#include "engine/reflect/Describe.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "ui/localization/labels/LocalizedRichText.h"

DESCRIBE(AssetDownloadPopup) {
    FIELDS(m_progressBar, m_infoLabel, m_errorLabel, m_confirmButton, m_closeButton, m_downloadIndicator, m_confetti);
    STATE(m_downloadState);
    INJECTS(m_downloadCache);
    METHODS(Confirm);
}

void AssetDownloadPopup::SetDownloadKeys(AssetDownloadCache::Keys keys) {
    m_keys = std::move(keys);
    // Set before the routine runs, which may move on to another state.
    SetState(DownloadState::DownloadMetadata);
    Run(ContinueOrDownloadMetaData());
}

void AssetDownloadPopup::InitWithSkerryAssetsDownload(const SkerryAssets::DownloadProgress& progress) {
    SetState(DownloadState::DownloadAssets);
    // This must follow SetState, which shows the close button in this state.
    m_closeButton->SetActive(false);
    ShowSize(progress.bytesTotal);
    UpdateWithAssetsDownload(progress.bytesLoaded, progress.bytesTotal);
}

void AssetDownloadPopup::UpdateWithAssetsDownload(double bytesLoaded, double bytesTotal) {
    m_progressBar->Show(bytesLoaded, bytesTotal);
}

void AssetDownloadPopup::Close() {
    // A second call would report and respond again.
    if (IsClosing()) return;

    // The action reflects the stored consent, not the outcome: closing in mid-download sends
    // "accept", yet responds false.
    AnalyticsEvents::Send("ui_action", {{"ui_element", "asset_download_consent"},
                                        {"action", m_downloadCache->DownloadConsent() ? "accept" : "close"}});
    m_response.CompleteWith(m_downloadState == DownloadState::Success);
    Super::Close();
}

void AssetDownloadPopup::Run(Routine step) {
    std::move(step).AsObservable().SubscribeToCompletion(this, {}, [this](const StreamError& error) {
        Debug::LogException(std::runtime_error(error.Message()));
        SetState(DownloadState::Error);
    });
}

Routine AssetDownloadPopup::ContinueOrDownloadMetaData() {
    if (const auto running = co_await m_downloadCache->GetOngoingDownload(m_keys)) co_return co_await Follow(*running);

    ShowSize(static_cast<double>(co_await m_downloadCache->GetDownloadSize(m_keys)));
    SetState(DownloadState::ReadyToDownload);
}

void AssetDownloadPopup::Confirm() {
    // The consent is stored before the download starts and stays if it fails.
    m_downloadCache->SetDownloadConsent(true);
    Run(Follow(m_downloadCache->DownloadAssets(m_keys)));
}

Routine AssetDownloadPopup::Follow(AssetDownloadCache::Download download) {
    SetState(DownloadState::DownloadAssets);
    co_await download.Do([this](const SkerryAssets::DownloadProgress& progress) {
        // A report without a total leaves the size shown before.
        if (progress.bytesTotal <= 0) return;
        ShowSize(progress.bytesTotal);
        UpdateWithAssetsDownload(progress.bytesLoaded, progress.bytesTotal);
    });
    // SetState would hide the bar and label during the confetti. Setting the field first also
    // makes a close during the confetti count as success.
    m_downloadState = DownloadState::Success;
    co_await PlayConfettiAndClose();
}

Routine AssetDownloadPopup::PlayConfettiAndClose() {
    const Ref<ParticleSystem> confetti = Instantiate(m_confetti, GetTransform());
    // With a duration of 2 and a longest lifetime of 1.5, it waits 3.5 seconds.
    co_await Seconds(confetti->duration + confetti->lifetime.Largest());
    Close();
}

void AssetDownloadPopup::SetState(DownloadState state) {
    using enum DownloadState;
    m_downloadState = state;
    m_progressBar->GetSceneObject()->SetActive(state == DownloadAssets);
    m_infoLabel->GetSceneObject()->SetActive(state == ReadyToDownload || state == DownloadAssets);
    m_confirmButton->SetActive(state == ReadyToDownload);
    m_downloadIndicator->SetActive(state == DownloadMetadata);
    m_closeButton->SetActive(state != DownloadMetadata);
    m_errorLabel->SetActive(state == Error);
}

void AssetDownloadPopup::ShowSize(double bytes) {
    m_infoLabel->SetArgument("assetSize", m_progressBar->MegaBytes(bytes));
    // This puts the bar back to zero, so callers that know the progress show it afterwards.
    m_progressBar->Show(0, bytes);
}
