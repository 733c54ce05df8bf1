/*
 * Runs a start-up pass for each login state it hears of. When online, the pass fetches the catalog
 * files and applies any update. It then announces the catalog, downloads the dependencies and
 * reports that it is done. Download handles gather in one list, which the next round of downloads
 * or a Reset releases.
 */
#include "content/catalog/ContentPreloader.h"

#include "backend/kit/Assets.h"
#include "backend/profile/CoreProgressBase.h"
#include "backend/session/SkerryAssets.h"
#include "backend/session/SkerryService.h"
#include "backend/session/SkerryServices.h"
#include "config/build/BuildConfig.h"
#include "content/backend/LoginOutcomes.h"
#include "content/catalog/SkerryBundleProvider.h"
#include "content/downloads/AssetDownloadCache.h"
#include "content/downloads/IDownloadChapters.h"
#include "core/events/streams/StreamExtensions.h"
#include "core/services/IUserPrefs.h"
#include "core/util/logging/Debug.h"
#include "engine/assets/KeyedAssets.h"
#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/TypeInfo.h"

DESCRIBE(ContentPreloader) {
    FIELDS(m_preloadLabels, m_onMemoryLabels);
    INJECTS(m_downloadCacher, m_skerryServices, m_skerryService, m_progress, m_chapterManager, m_userPrefs);
}

namespace {

// Waits for the handle to complete and gives the same typed handle back, so that the caller can
// read its result and release it.
template <class Handle>
Task<Handle> Finished(Handle handle) {
    co_await StreamExtensions::AsObservable(static_cast<const AssetHandle&>(handle));
    co_return handle;
}

} // namespace

std::string ContentPreloader::CatalogLocation() {
    return Skerry::Assets::LocalFolder();
}

std::string ContentPreloader::ChapterKey(int chapterIndex) {
    return Format("Chapter_{0}", chapterIndex + 1);
}

void ContentPreloader::Init(InitCallback onInitDone) {
    // The providers and the catalog path are set before the login is watched, since a login state
    // starts a pass that uses them.
    KeyedAssets::SetProvider(SkerryBundleProvider::ProviderId, std::make_shared<SkerryBundleProvider>());
    KeyedAssets::SetProvider(ConsentSkerryBundleProvider::ProviderId, std::make_shared<ConsentSkerryBundleProvider>());
    KeyedAssets::SetRemoteCatalogPath(Files::Join(CatalogLocation(), CATALOG));

    LoginOutcomes::UntilLoggedIn(*m_skerryService).Subscribe(m_disposables, [this, onInitDone](LoginState state) {
        OnLoginStateChanged(state, onInitDone);
    });
}

void ContentPreloader::OnLoginStateChanged(LoginState loginState, InitCallback onInitDone) {
    if (loginState != LoginState::LoggedIn && loginState != LoginState::LoggedOut) {
        throw std::invalid_argument(Format("Login state cannot be {0}", static_cast<int>(loginState)) +
                                    " (loginState)");
    }
    // The earlier pass is dropped first, so that two do not work on m_handles at once. Each pass
    // that reaches its end calls onInitDone, so a login after an offline start can call it a
    // second time.
    m_loadOperations.Clear();
    RunPass(loginState == LoginState::LoggedIn, onInitDone).Start(m_loadOperations);
}

void ContentPreloader::TryRelease(const AssetHandle& handle) {
    // The check matters because a handle that DownloadLabels has released stays in m_handles and
    // comes here again from UnloadHandles.
    if (handle.IsValid()) handle.Release();
}

void ContentPreloader::Reset() {
    // The login watch goes first, so that no new pass starts while the rest is cleared.
    m_disposables.Clear();
    m_loadOperations.Clear();
    UnloadHandles();
    m_catalogLoaded.SetValue(false);
    m_initialized = false;
}

void ContentPreloader::Dispose() {
    Reset();
    Super::Dispose();
}

std::vector<std::string> ContentPreloader::GetAdditionalContentKeys() const {
    std::vector<std::string> keys;
    const int current = m_chapterManager->GetChapterIndexBySagaLevel(m_progress->CurrentSagaLevel());
    // The count starts at index 1, so the first chapter is left out. For a player at index 3 the
    // keys are "Chapter_2", "Chapter_3" and "Chapter_4"; at index 0 the list is empty.
    for (int chapter = 1; chapter <= current; ++chapter) {
        keys.push_back(ChapterKey(chapter));
    }
    return keys;
}

Routine ContentPreloader::RunPass(bool isOnline, InitCallback onInitDone) {
    if (isOnline) co_await LoadFromSkerry();
    // Set offline and after a failed fetch too, as ContentPreloaderBase waits for it before it
    // loads its own catalog. Coming before the downloads, it spares those who wait the time these
    // take.
    m_catalogLoaded.SetValue(true);
    try {
        co_await PreloadDependencies(isOnline);
    } catch (const std::exception& error) {
        Debug::LogException(error);
    }
    m_initialized = true;
    onInitDone(GetTypeInfo());
}

// Whatever goes wrong, the catalog that is in use stays so.
Routine ContentPreloader::LoadFromSkerry() {
    try {
        co_await m_skerryServices->SkerryAssets()->LoadAsset(SkerryAssets::Names{CATALOG, CATALOG_HASH});
        co_await CheckCatalogUpdates();
    } catch (const SkerryAssets::SkerryAssetsException& error) {
        // Of the backend's asset errors only a missing asset is logged; the others pass in
        // silence.
        if (error.ErrorCode == Skerry::Assets::ErrorCode::ErrorAssetNotFound) Debug::LogException(error);
    } catch (const std::exception& error) {
        Debug::LogErrorFormat("[ContentPreloader] {0}", error.what());
    }
}

Routine ContentPreloader::CheckCatalogUpdates() {
    const auto check = co_await Finished(KeyedAssets::CheckForCatalogUpdates());
    // The result is copied out because it is still needed after the handle is released.
    const KeyedAssets::Keys outdated = check.Result();
    TryRelease(check);
    if (!outdated.empty()) TryRelease(co_await Finished(KeyedAssets::UpdateCatalogs(outdated)));
    // Reached when nothing was outdated as well, but not when the check or the update throws.
    SetCachedCatalogVersion(BuildConfig::BuildVersion());
}

void ContentPreloader::SetCachedCatalogVersion(const std::string& version) {
    m_userPrefs->SetString(CATALOG_VERSION_KEY, version);
}

Routine ContentPreloader::PreloadDependencies(bool preloadAdditionalContent) {
    UnloadHandles();
    // Stays a default stream when the pass is offline, the player has not consented to downloads,
    // or there are no chapter keys.
    Observable<> chapters;
    if (preloadAdditionalContent && m_downloadCacher->DownloadConsent()) {
        if (const auto keys = GetAdditionalContentKeys(); !keys.empty()) {
            chapters = m_downloadCacher->DownloadAssets(keys).AsUnit();
        }
    }
    co_await WhenAll(DownloadLabels(m_preloadLabels, /*keepLoaded=*/false),
                     DownloadLabels(m_onMemoryLabels, /*keepLoaded=*/true), chapters);
}

Routine ContentPreloader::DownloadLabels(std::vector<std::string> labels, bool keepLoaded) {
    if (labels.empty()) co_return;

    // A copy and not a reference, as the other DownloadLabels call may grow m_handles and move its
    // elements during the wait. Listing the handle before the wait lets a Reset release it in the
    // meantime.
    const AssetHandle handle = m_handles.emplace_back(KeyedAssets::DownloadDependencies(labels));
    co_await Finished(handle);
    if (!keepLoaded) TryRelease(handle);
}

void ContentPreloader::UnloadHandles() {
    for (const AssetHandle& handle : std::exchange(m_handles, {})) {
        TryRelease(handle);
    }
}
