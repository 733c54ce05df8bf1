#pragma once

#include <string>
#include <vector>
#include "backend/session/LoginState.h"
#include "core/services/IInitializable.h"
#include "core/util/runtime/DisposableDataAsset.h"
#include "engine/assets/AssetHandle.h"
#include "engine/async/ReactiveValue.h"
#include "engine/async/Task.h"
#include "engine/inject/Inject.h"

class AssetDownloadCache;
class IDownloadChapters;
class CoreProgressBase;
class IUserPrefs;
class SkerryService;
class SkerryServices;

// Takes the server's newest content catalog into use at start-up, and fetches what the game needs from the start: two
// lists of labels, and the chapters that the player has reached. It calls back whether or not that worked.
class ContentPreloader : public DisposableDataAsset, public IInitializable {
    DESCRIBED(ContentPreloader, DisposableDataAsset)

public:
    static constexpr const char* CATALOG = "catalog_default_1_19_17.json";
    static constexpr const char* CATALOG_HASH = "catalog_default_1_19_17.hash";
    static constexpr const char* CATALOG_VERSION_KEY = "cached_content_catalog_version";

    static std::string CatalogLocation();
    // The label of a chapter's content. Indexes count from 0, the labels from 1.
    static std::string ChapterKey(int chapterIndex);

    bool IsInit() const override { return m_initialized; }
    void Init(InitCallback onInitDone) override;
    void Reset() override;
    void Dispose() override;

    const ReactiveValue<bool>& CatalogLoaded() const { return m_catalogLoaded; }
    // From the second chapter to the player's.
    std::vector<std::string> GetAdditionalContentKeys() const;
    std::vector<std::string> AdditionalContentKey() const { return GetAdditionalContentKeys(); }

private:
    // Throws std::invalid_argument for a state that is neither logged in nor logged out.
    void OnLoginStateChanged(LoginState loginState, InitCallback onInitDone);
    static void TryRelease(const AssetHandle& handle);
    Routine RunPass(bool isOnline, InitCallback onInitDone);
    Routine LoadFromSkerry();
    Routine CheckCatalogUpdates();
    void SetCachedCatalogVersion(const std::string& version);
    Routine PreloadDependencies(bool preloadAdditionalContent);
    Routine DownloadLabels(std::vector<std::string> labels, bool keepLoaded);
    void UnloadHandles();

    std::vector<std::string> m_preloadLabels;
    // These also stay loaded.
    std::vector<std::string> m_onMemoryLabels;

    Inject<AssetDownloadCache> m_downloadCacher;
    Inject<SkerryServices> m_skerryServices;
    Inject<SkerryService> m_skerryService;
    Inject<CoreProgressBase> m_progress;
    Inject<IDownloadChapters> m_chapterManager;
    Inject<IUserPrefs> m_userPrefs;

    SubscriptionBag m_loadOperations;
    SubscriptionBag m_disposables;
    std::vector<AssetHandle> m_handles;
    ReactiveValue<bool> m_catalogLoaded;
    bool m_initialized = false;
};
