#pragma once

#include <map>
#include <optional>
#include "backend/session/SkerryAssets.h"
#include "engine/assets/AssetLocation.h"
#include "engine/async/Task.h"
#include "engine/base/Object.h"
#include "engine/inject/Inject.h"
#include "engine/inject/ServiceHooks.h"
#include "engine/reflect/Described.h"

class IDownloadChapters;
class CoreProgressBase;
class IUserPrefs;
class SkerryServices;

// Content that is fetched on demand, chapter by chapter: the player's consent to that, how much is missing, and the
// downloads themselves. Those who ask for the same files share one download, which runs on when they stop watching.
class AssetDownloadCache : public Object, public IStartable, public IDisposable {
    DESCRIBED(AssetDownloadCache, Object)

public:
    using Keys = std::vector<std::string>;
    using Download = Observable<SkerryAssets::DownloadProgress>;

    static constexpr const char* DOWNLOAD_CONSENT_KEY = "has_download_consent";
    static constexpr const char* CACHE_PATH_KEY = "assetbundle_cache_path_";

    static Ref<AssetDownloadCache> Instance();
    static bool HasDownloadConsent() { return Instance()->DownloadConsent(); }
    static std::string ToCacheKey(const std::string& name) { return CACHE_PATH_KEY + name; }
    // The sorted names, each after a comma: ",a,b".
    static std::string AssetsToKey(const SkerryAssets::Names& names);

    void OnContextStart() override;
    void Dispose() override;

    // A player who has reached the second chapter counts as having agreed.
    bool DownloadConsent();
    void SetDownloadConsent(bool consent);

    Download DownloadAssets(const Keys& keys);
    // The bytes still to fetch. Offline it gives 0 when all is at hand, and otherwise fails.
    Observable<std::int64_t> GetDownloadSize(const Keys& keys);
    Observable<std::optional<Download>> GetOngoingDownload(const Keys& keys);
    bool HasCached(const std::string& name) const;

private:
    // The entries of the asset service's list that the bundles need; bundles that ship with the build are not on it.
    static std::vector<Skerry::Assets::Info> Intersect(const std::vector<AssetLocation>& locations,
                                                       const SkerryAssets::Metadata& metadata);
    Observable<SkerryAssets::Names> GetAssetSet(const Keys& keys);
    Download GetDownloadOperation(SkerryAssets::Names names);
    Task<std::int64_t> MeasureDownload(Keys keys);
    void SaveCacheLocations(const SkerryAssets::Paths& paths);

    Inject<IUserPrefs> m_userPrefs;
    Inject<SkerryServices> m_skerryServices;
    Inject<CoreProgressBase> m_progress;
    Inject<IDownloadChapters> m_chapterManager;
    SubscriptionBag m_disposables;
    std::map<std::string, Download> m_downloadOperations;
};
