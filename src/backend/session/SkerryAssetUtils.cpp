#include "backend/session/SkerryAssetUtils.h"

#include "core/util/logging/Debug.h"
#include "engine/assets/KeyedAssets.h"
#include "engine/async/Streams.h"
#include "engine/async/Subject.h"
#include "engine/async/Task.h"
#include "engine/async/WorkerPool.h"
#include "engine/base/Crypto.h"
#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/base/PerRun.h"
#include "engine/net/Http.h"
#include "engine/scene/Time.h"

namespace {

using SkerryAssetUtils::Info;
using ProgressCallback = SkerryAssets::ProgressCallback;

constexpr const char* TemporaryPrefix = "temp_";
// A transfer that runs out of time after this long without a byte has stalled, and was not merely slow.
constexpr double StallSeconds = 1;

// The files that are being checked or fetched.
PerRun<std::set<std::string>> s_inFlight;

// Brings one file onto the device. A second download of it waits its turn, and then finds it there.
class ObservableDownload {
public:
    using BytesCallback = std::function<void(std::int64_t received)>;

    ObservableDownload(Info info, int timeoutSeconds, BytesCallback progress)
        : m_assetInfo(std::move(info)), m_timeout(timeoutSeconds), m_progressReporter(std::move(progress)) {}

    // Gives the local path.
    Task<std::string> Run() {
        co_await Until([this] { return s_inFlight->insert(m_assetInfo.Name).second; });
        co_await Fetch().AsObservable().Finally([name = m_assetInfo.Name] { s_inFlight->erase(name); });
        co_return SkerryAssetUtils::GetAssetPath(m_assetInfo.Name);
    }

private:
    Observable<bool> AlreadyDownloaded() const { return SkerryAssetUtils::HasDownloadedAsset(m_assetInfo); }

    Routine Fetch() {
        if (co_await AlreadyDownloaded()) co_return;
        const std::string target = SkerryAssetUtils::GetAssetPath(m_assetInfo.Name);
        const std::string temporary = SkerryAssetUtils::GetAssetPath(TemporaryPrefix + m_assetInfo.Name);
        Files::CreateFolder(SkerryAssetUtils::AssetsPath());
        try {
            co_await Transfer(temporary);
            const std::string hash =
                co_await WorkerPool::Run([temporary] { return SkerryAssetUtils::GetMD5(temporary); });
            if (hash != m_assetInfo.Hash) throw std::runtime_error("What arrived is not the listed file");
            Files::Move(temporary, target);
        } catch (const std::exception&) {
            Files::Delete(temporary);
            throw;
        }
    }

    Routine Transfer(std::string path) {
        HttpRequest request = HttpRequest::Get(m_assetInfo.CdnUrl);
        request.downloadPath = std::move(path);
        request.timeoutSeconds = static_cast<float>(std::max(m_timeout, 0));
        const auto transfer = Http::Send(std::move(request), Owner::Run());

        std::int64_t received = 0;
        double lastProgressTime = Time::RealNow();
        do {
            co_await NextFrame();
            if (transfer->DownloadedBytes() != received) lastProgressTime = Time::RealNow();
            received = transfer->DownloadedBytes();
            m_progressReporter(received);
        } while (!transfer->IsDone());

        const HttpResponse& response = transfer->Response();
        if (response.result == HttpResult::TimedOut && Time::RealNow() - lastProgressTime >= StallSeconds) {
            throw std::runtime_error("Download from url " + m_assetInfo.CdnUrl + " has timeout");
        }
        if (!response.Succeeded()) throw std::runtime_error(response.error);
    }

    Info m_assetInfo;
    int m_timeout;
    BytesCallback m_progressReporter;
};

// Brings several files side by side, and reports their progress as one. The total is known before the first byte
// moves, so that a bar never runs backwards.
class CombinedObservableDownload {
public:
    CombinedObservableDownload(std::vector<Info> infos, int timeoutSeconds, ProgressCallback progress)
        : m_assetInfos(std::move(infos)), m_timeout(timeoutSeconds), m_progressReporter(std::move(progress)) {}

    // Ends when all have, well or badly.
    Routine Run() {
        std::vector<Routine> measurements, downloads;
        for (const Info& info : m_assetInfos) {
            m_status.loading.push_back(info.Name);
            if (m_progressReporter) measurements.push_back(Measure(info));
            downloads.push_back(Download(info));
        }
        co_await WhenAll(std::move(measurements));
        co_await WhenAll(std::move(downloads));
    }

    const SkerryAssets::Paths& Downloaded() const { return m_status.downloaded; }
    // Why the first file that failed did so.
    const std::optional<StreamError>& Failure() const { return m_failure; }

private:
    Routine Measure(Info info) {
        m_targets[info.Name] = co_await SkerryAssetUtils::GetDownloadSize(info).Catch<FileError>(
            [size = info.Size] { return Streams::Just(size); });
        m_status.bytesTotal += static_cast<double>(m_targets[info.Name]);
    }

    Routine Download(Info info) {
        ObservableDownload download(info, m_timeout,
                                    [this, name = info.Name](std::int64_t bytes) { OnDownloadProgress(name, bytes); });
        try {
            const std::string path = co_await download.Run();
            OnDownloadCompleted(info.Name, path);
        } catch (const std::exception&) {
            OnAssetFailed(info.Name, StreamError::Current());
        }
    }

    void OnDownloadProgress(const std::string& name, std::int64_t bytes) {
        m_status.bytesLoaded += static_cast<double>(bytes - std::exchange(m_progress[name], bytes));
        m_progressReporter(m_status);
    }

    void OnDownloadCompleted(const std::string& name, const std::string& path) {
        m_status.downloaded[name] = path;
        std::erase(m_status.loading, name);
        OnDownloadProgress(name, m_targets[name]);
    }

    void OnAssetFailed(const std::string& name, const StreamError& error) {
        Debug::LogErrorFormat("[SkerryAssetUtils] Could not download {0}: {1}", name, error.Message());
        if (!m_failure) m_failure = error;
        std::erase(m_status.loading, name);
    }

    std::vector<Info> m_assetInfos;
    int m_timeout;
    ProgressCallback m_progressReporter;
    SkerryAssets::DownloadProgress m_status;
    // Bytes by name: to fetch, and fetched.
    std::map<std::string, std::int64_t> m_targets;
    std::map<std::string, std::int64_t> m_progress;
    std::optional<StreamError> m_failure;
};

Task<SkerryAssets::Paths> FetchOne(Info info, int timeoutSeconds, ProgressCallback progress) {
    CombinedObservableDownload download({info}, timeoutSeconds, progress);
    co_await download.Run();
    if (download.Failure()) download.Failure()->Throw();
    co_return download.Downloaded();
}

Task<SkerryAssets::Paths> FetchAll(std::vector<Info> infos, int timeoutSeconds, ProgressCallback progress) {
    CombinedObservableDownload download(infos, timeoutSeconds, progress);
    co_await download.Run();
    if (!download.Failure()) co_return download.Downloaded();

    SkerryAssets::Names wanted, missing;
    for (const Info& info : infos) {
        wanted.push_back(info.Name);
        if (!download.Downloaded().contains(info.Name)) missing.push_back(info.Name);
    }
    throw SkerryAssets::MissingAssets(Skerry::Assets::ErrorCode::ErrorOther, wanted, missing);
}

// Starts with the first subscriber, and then runs to its end whoever listens.
Observable<SkerryAssets::Paths> Detached(Task<SkerryAssets::Paths> download) {
    const auto outcome = std::make_shared<std::optional<Observable<SkerryAssets::Paths>>>();
    return Streams::Defer([work = std::move(download).AsObservable(), outcome] {
        if (!*outcome) *outcome = work.Replay(Owner::Run());
        return **outcome;
    });
}

} // namespace

std::string SkerryAssetUtils::AssetsPath() {
    return Skerry::Assets::LocalFolder();
}

bool SkerryAssetUtils::IsPlainFileName(std::string_view name) {
    return Files::IsSafeRelativePath(name) && name != "." && name.find_first_of("/\\") == std::string_view::npos;
}

std::string SkerryAssetUtils::GetAssetPath(const std::string& name) {
    if (!IsPlainFileName(name)) throw FileError(Format("\"{0}\" is no plain file name", name));
    return Files::Join(AssetsPath(), name);
}

std::string SkerryAssetUtils::GetMD5(const std::string& path) {
    return Files::Exists(path) ? Crypto::Md5Hex(Files::Read(path)) : "";
}

Observable<bool> SkerryAssetUtils::HasDownloadedAsset(const Info& info) {
    if (!IsPlainFileName(info.Name) || !Files::Exists(GetAssetPath(info.Name))) return Streams::Just(false);
    return WorkerPool::Run([path = GetAssetPath(info.Name), hash = info.Hash] { return GetMD5(path) == hash; });
}

Observable<std::int64_t> SkerryAssetUtils::GetDownloadSize(const Info& info) {
    return HasDownloadedAsset(info).Map([size = info.Size](bool isThere) { return isThere ? std::int64_t(0) : size; });
}

Observable<SkerryAssets::Paths> SkerryAssetUtils::DownloadAsset(Info info, int timeoutSeconds,
                                                                ProgressCallback progress) {
    return Detached(FetchOne(std::move(info), timeoutSeconds, std::move(progress)));
}

Observable<SkerryAssets::Paths> SkerryAssetUtils::DownloadAssets(std::vector<Info> infos, int timeoutSeconds,
                                                                 ProgressCallback progress) {
    return Detached(FetchAll(std::move(infos), timeoutSeconds, std::move(progress)));
}

std::vector<AssetLocation> SkerryAssetUtils::GetRemoteLocations(const std::vector<std::string>& keys) {
    std::vector<AssetLocation> bundles;
    for (const AssetLocation& location : KeyedAssets::LocateAll(keys)) {
        for (const AssetLocation& bundle : location.dependencies) {
            if (std::ranges::count(bundles, bundle.primaryKey, &AssetLocation::primaryKey) == 0) {
                bundles.push_back(bundle);
            }
        }
    }
    return bundles;
}

std::vector<Info> SkerryAssetUtils::AddressableToSkerryAssets(const std::vector<std::string>& keys,
                                                              const Skerry::Assets::Metadata& metadata) {
    std::vector<Info> infos;
    for (const AssetLocation& bundle : GetRemoteLocations(keys)) {
        if (const auto entry = metadata.find(bundle.primaryKey); entry != metadata.end()) {
            infos.push_back(entry->second);
        }
    }
    return infos;
}
