#pragma once

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>
#include "backend/kit/Assets.h"
#include "core/events/EventManager.h"
#include "core/events/records/BackendEvents.h"
#include "engine/async/Task.h"
#include "engine/base/DateTime.h"
#include "engine/base/Object.h"

// The files that the backend hands out by name, for one session. It keeps their list, and brings them into the local
// asset folder. A load gives the local path of each name, or fails with a SkerryAssetsException or a time-out.
class SkerryAssets : public Object {
public:
    using Names = Skerry::Assets::Names;
    using Metadata = Skerry::Assets::Metadata;
    using Paths = std::map<std::string, std::string>;
    using SkerryAssetMetadataUpdated = ::SkerryAssetMetadataUpdated;

    static constexpr int DefaultTimeoutSeconds = 60;

    struct DownloadProgress {
        DownloadProgress ResetDownloadCaller(const void* newCaller) const;

        // Tells one reporter from another.
        const void* caller = nullptr;
        Paths downloaded;
        Names loading;
        double bytesTotal = 0;
        double bytesLoaded = 0;
    };
    using ProgressCallback = Delegate<void(const DownloadProgress&)>;

    class SkerryAssetsException : public std::runtime_error {
    public:
        SkerryAssetsException(Skerry::Assets::ErrorCode code, const std::string& message)
            : std::runtime_error(message), ErrorCode(code) {}

        Skerry::Assets::ErrorCode ErrorCode;
    };

    SkerryAssets(Skerry::Session& session, bool enableResume);
    ~SkerryAssets() override;
    void Dispose();

    // Null once disposed.
    Skerry::Assets* Assets() const { return m_assets.get(); }
    const std::optional<Metadata>& AssetsMetaDatas() const { return m_metadata; }

    // Fetches the list unless it is there or on its way, and announces it with SkerryAssetMetadataUpdated.
    void LoadMetaData();
    // Fetches it unless that was done in the last ten minutes.
    Observable<Metadata> LoadMetaDataObservable();
    // Any list that has all the names will do, however old.
    Observable<Metadata> EnsureMetaDataObservable(const Names& names);

    // A time-out below 1 is none.
    Observable<Paths> LoadAsset(const std::string& name, ProgressCallback progress = {},
                                int timeoutSeconds = DefaultTimeoutSeconds);
    Observable<Paths> LoadAsset(const Names& names, ProgressCallback progress = {},
                                int timeoutSeconds = DefaultTimeoutSeconds);

    Task<bool> RemoveObsoleteAssets();

    static std::string FormatErrorMessage(const Names& assetList, const Names& missingAssets,
                                          Skerry::Assets::ErrorCode errorCode, const std::string& errorMessage);
    static SkerryAssetsException MissingAssets(Skerry::Assets::ErrorCode code, const Names& wanted,
                                               const Names& missing);

private:
    // Whether the list is there and was fetched in the last ten minutes.
    bool IsMetaDataFresh() const;
    Observable<Metadata> LoadMetaDataFromSkerry();
    ProgressCallback AsCaller(const ProgressCallback& progress) const;

    std::unique_ptr<Skerry::Assets> m_assets;
    std::optional<Metadata> m_metadata;
    DateTime m_lastMetaDataUpdate;
    SubscriptionSlot m_refreshMetaDataTask;
    Lifetime m_lifeTimeCancellationTokenSource;
};
