/*
 * Resolves content keys to files, measures and downloads them, and remembers the player's consent.
 * The keys' remote bundles are matched against the backend's metadata, and the sorted names that
 * result identify a download in m_downloadOperations. Starting and looking up a download both go
 * through GetAssetSet, so the same files lead to the same entry. An entry lives from the start of
 * a download to its end or failure. On success the file paths go to the user prefs, where
 * HasCached looks for them.
 */
#include "content/downloads/AssetDownloadCache.h"

#include "backend/kit/Assets.h"
#include "backend/profile/CoreProgressBase.h"
#include "backend/session/SkerryAssetUtils.h"
#include "backend/session/SkerryServices.h"
#include "content/catalog/SkerryBundleProvider.h"
#include "content/downloads/IDownloadChapters.h"
#include "core/services/IUserPrefs.h"
#include "engine/assets/AssetLocation.h"
#include "engine/async/StreamError.h"
#include "engine/async/Streams.h"
#include "engine/async/Subject.h"
#include "engine/base/Files.h"
#include "engine/base/PerRun.h"
#include "engine/reflect/Describe.h"

DESCRIBE(AssetDownloadCache) {
    INJECTS(m_userPrefs, m_skerryServices, m_progress, m_chapterManager);
}

namespace {

PerRun<Ref<AssetDownloadCache>> s_instance;

} // namespace

// Set by OnContextStart and emptied by Dispose. HasDownloadConsent dereferences it, so that may be
// called only between the two.
Ref<AssetDownloadCache> AssetDownloadCache::Instance() {
    return *s_instance;
}

void AssetDownloadCache::OnContextStart() {
    *s_instance = this;
}

void AssetDownloadCache::Dispose() {
    *s_instance = nullptr;
    // The handlers of running downloads capture this object, so their subscriptions end with it.
    m_disposables.Dispose();
}

bool AssetDownloadCache::DownloadConsent() {
    if (m_userPrefs->GetBool(DOWNLOAD_CONSENT_KEY)) return true;
    // The first chapter has index 0, so index 1 or above counts as consent. It is then stored, and
    // a false set earlier for such a player turns into true at the next call.
    if (m_chapterManager->GetChapterIndexBySagaLevel(m_progress->CurrentSagaLevel()) < 1) return false;

    SetDownloadConsent(true);
    return true;
}

void AssetDownloadCache::SetDownloadConsent(bool consent) {
    m_userPrefs->SetBool(DOWNLOAD_CONSENT_KEY, consent);
}

AssetDownloadCache::Download AssetDownloadCache::DownloadAssets(const Keys& keys) {
    return GetAssetSet(keys).SelectObservable(
        [this](const SkerryAssets::Names& names) { return GetDownloadOperation(names); });
}

Observable<std::int64_t> AssetDownloadCache::GetDownloadSize(const Keys& keys) {
    return MeasureDownload(keys).AsObservable().Replay(m_disposables);
}

Observable<std::optional<AssetDownloadCache::Download>> AssetDownloadCache::GetOngoingDownload(const Keys& keys) {
    return GetAssetSet(keys).Map([this](const SkerryAssets::Names& names) {
        // The map is searched once the metadata is there, not at the call, so a download begun in
        // between is found. Nothing is started here.
        const auto running = m_downloadOperations.find(AssetsToKey(names));
        return running == m_downloadOperations.end() ? std::nullopt : std::optional(running->second);
    });
}

bool AssetDownloadCache::HasCached(const std::string& name) const {
    // The disk is checked as well, because a file can be deleted while its path stays in the
    // prefs.
    return Files::Exists(m_userPrefs->GetString(ToCacheKey(name)));
}

std::string AssetDownloadCache::AssetsToKey(const SkerryAssets::Names& names) {
    SkerryAssets::Names sorted = names;
    // A copy is sorted, so {b, a} and {a, b} give the same key and the caller's list keeps its
    // order.
    std::ranges::sort(sorted);
    std::string key;
    for (const std::string& name : sorted) {
        key += "," + name;
    }
    return key;
}

std::vector<Skerry::Assets::Info> AssetDownloadCache::Intersect(const std::vector<AssetLocation>& locations,
                                                                const SkerryAssets::Metadata& metadata) {
    std::vector<Skerry::Assets::Info> infos;
    for (const AssetLocation& bundle : locations) {
        // A bundle without an entry is skipped, so the result can be empty. A bundle listed twice
        // gives two entries.
        if (const auto entry = metadata.find(bundle.primaryKey); entry != metadata.end()) {
            infos.push_back(entry->second);
        }
    }
    return infos;
}

Observable<SkerryAssets::Names> AssetDownloadCache::GetAssetSet(const Keys& keys) {
    // The keys are captured by value, since the metadata may arrive after the caller's list is
    // gone.
    return m_skerryServices->SkerryAssets()->LoadMetaDataObservable().Map(
        [keys](const SkerryAssets::Metadata& metadata) {
            SkerryAssets::Names names;
            for (const Skerry::Assets::Info& info : Intersect(SkerryAssetUtils::GetRemoteLocations(keys), metadata)) {
                names.push_back(info.Name);
            }
            std::ranges::sort(names);
            return names;
        });
}

AssetDownloadCache::Download AssetDownloadCache::GetDownloadOperation(SkerryAssets::Names names) {
    std::ranges::sort(names);
    const std::string key = AssetsToKey(names);
    if (const auto running = m_downloadOperations.find(key); running != m_downloadOperations.end()) {
        return running->second;
    }
    // This subject stands between the service and the watchers: latecomers get the earlier
    // progress, and those who leave do not stop the download.
    const ReplaySubject<SkerryAssets::DownloadProgress> progress;
    // Stored before the load is subscribed to, because a load that ends at once must find its
    // entry to erase.
    m_downloadOperations[key] = progress;

    const auto onProgress = [progress](const SkerryAssets::DownloadProgress& status) { progress.Emit(status); };
    const auto onFetched = [this, key, progress](const SkerryAssets::Paths& paths) {
        // Paths are saved and the entry is erased before Complete, so whoever reacts to the end
        // finds the files recorded and no stale download.
        SaveCacheLocations(paths);
        m_downloadOperations.erase(key);
        progress.Complete();
    };
    const auto onFailed = [this, key, progress](const StreamError& error) {
        // Without this, the next attempt would join the failed download instead of starting anew.
        m_downloadOperations.erase(key);
        progress.Fail(error);
    };
    m_skerryServices->SkerryAssets()
        ->LoadAsset(names, {this, onProgress})
        .Subscribe(m_disposables, onFetched, onFailed);
    return progress;
}

Task<std::int64_t> AssetDownloadCache::MeasureDownload(Keys keys) {
    SkerryAssets::Metadata metadata;
    try {
        metadata = co_await m_skerryServices->SkerryAssets()->LoadMetaDataObservable();
    } catch (const std::exception&) {
        // The other providers' bundles have a copy in the build.
        for (const AssetLocation& bundle : SkerryAssetUtils::GetRemoteLocations(keys)) {
            // One missing consent bundle passes the metadata error on. Otherwise the metadata
            // stays empty, and no sizes are gathered below.
            if (bundle.providerId == ConsentSkerryBundleProvider::ProviderId && !HasCached(bundle.primaryKey)) throw;
        }
    }

    std::vector<Observable<std::int64_t>> sizes;
    for (const Skerry::Assets::Info& info : Intersect(SkerryAssetUtils::GetRemoteLocations(keys), metadata)) {
        sizes.push_back(SkerryAssetUtils::GetDownloadSize(info));
    }
    // The sizes may arrive in any order: 300 and 200 end at 500 either way.
    co_return co_await Streams::Merge(sizes).Scan(std::int64_t(0), std::plus());
}

void AssetDownloadCache::SaveCacheLocations(const SkerryAssets::Paths& paths) {
    for (const auto& [name, path] : paths) {
        m_userPrefs->SetString(ToCacheKey(name), path);
    }
}
