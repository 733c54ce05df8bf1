/*
 * Fetches backend files into the local asset folder and checks them by MD5. DownloadAssets defers
 * to FetchAll, which starts one FetchInTurn per file; that claims the file's name, and Fetch then
 * either keeps the matching local copy or has Transfer bring a new one. The routines of one call
 * share a Download record for progress, results and failures. The last two functions work out
 * which listed files a set of asset keys needs.
 */
#include "content/backend/SkerryAssetUtils.h"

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

namespace {

using SkerryAssetUtils::Info;

constexpr const char* TemporaryPrefix = "temp_";

// The files that are being checked or fetched. A second download of one waits its turn, and then finds it there.
PerRun<std::set<std::string>> s_inFlight;

// One call of DownloadAssets.
struct Download {
    void Report() const { reporter(status); }

    std::vector<Info> infos;
    int timeoutSeconds = 0;
    SkerryAssets::ProgressCallback reporter;
    SkerryAssets::DownloadProgress status;
    // Filled by FetchInTurn as files fail; FetchAll reads it once all have ended.
    SkerryAssets::Names missing;
};

using DownloadPointer = std::shared_ptr<Download>;

Routine Transfer(DownloadPointer download, Info info, std::string path) {
    HttpRequest request = HttpRequest::Get(info.CdnUrl);
    request.downloadPath = path;
    request.timeoutSeconds = static_cast<float>(std::max(download->timeoutSeconds, 0));
    const auto transfer = Http::Send(std::move(request), Owner::Run());

    // The total grows as transfers start, so files already on the device count for nothing in it.
    download->status.bytesTotal += static_cast<double>(info.Size);
    std::int64_t counted = 0;
    do {
        co_await NextFrame();
        const std::int64_t received = transfer->DownloadedBytes();
        // DownloadedBytes is a running total, so just the growth since the last frame is added.
        // Readings of 300 and then 500 add 300 and 200, and parallel transfers can share one sum.
        download->status.bytesLoaded += static_cast<double>(received - std::exchange(counted, received));
        download->Report();
    } while (!transfer->IsDone());

    if (!transfer->Response().Succeeded()) throw std::runtime_error(transfer->Response().error);
    // The comparison is exact, so the listed hash must be lower-case hex like the computed one.
    if (co_await WorkerPool::Run([path] { return SkerryAssetUtils::GetMD5(path); }) != info.Hash) {
        throw std::runtime_error("What arrived is not the listed file");
    }
}

Routine Fetch(DownloadPointer download, Info info) {
    const std::string target = SkerryAssetUtils::GetAssetPath(info.Name);
    if (!co_await SkerryAssetUtils::HasDownloadedAsset(info)) {
        // The transfer goes to a temporary name and is moved after its hash has matched, so a
        // broken or partial download never takes the target's place.
        const std::string temporary = SkerryAssetUtils::GetAssetPath(TemporaryPrefix + info.Name);
        Files::CreateFolder(Skerry::Assets::LocalFolder());
        try {
            co_await Transfer(download, info, temporary);
            Files::Move(temporary, target);
        } catch (const std::exception&) {
            Files::Delete(temporary);
            // Passed on so that FetchInTurn can record the name as missing.
            throw;
        }
    }
    download->status.downloaded[info.Name] = target;
}

Routine FetchInTurn(DownloadPointer download, Info info) {
    // The insert succeeds for one holder at a time. Others try again until the name is erased, and
    // this also covers a name listed twice in one call.
    co_await Until([name = info.Name] { return s_inFlight->insert(name).second; });
    try {
        co_await Fetch(download, info);
    } catch (const std::exception& error) {
        Debug::LogErrorFormat("[SkerryAssetUtils] Could not download {0}: {1}", info.Name, error.what());
        // The failure is noted rather than thrown, so the other files still run to their end and
        // the name below is released for whoever waits on it.
        download->missing.push_back(info.Name);
    }
    s_inFlight->erase(info.Name);
    std::erase(download->status.loading, info.Name);
    download->Report();
}

Task<SkerryAssets::Paths> FetchAll(DownloadPointer download) {
    std::vector<Routine> fetches;
    for (const Info& info : download->infos) {
        download->status.loading.push_back(info.Name);
        fetches.push_back(FetchInTurn(download, info));
    }
    // Copied for the error message, since each fetch takes its own name off the loading list when
    // it ends.
    const SkerryAssets::Names names = download->status.loading;
    co_await WhenAll(std::move(fetches));

    if (!download->missing.empty()) {
        throw SkerryAssets::MissingAssets(Skerry::Assets::ErrorCode::ErrorOther, names, download->missing);
    }
    co_return download->status.downloaded;
}

} // namespace

bool SkerryAssetUtils::IsPlainFileName(std::string_view name) {
    // Separators are refused even where the relative path would stay inside the folder, so "a/b"
    // fails while "b" passes.
    return Files::IsSafeRelativePath(name) && name != "." && name.find_first_of("/\\") == std::string_view::npos;
}

std::string SkerryAssetUtils::GetAssetPath(const std::string& name) {
    if (!IsPlainFileName(name)) throw FileError(Format("\"{0}\" is no plain file name", name));
    return Files::Join(Skerry::Assets::LocalFolder(), name);
}

std::string SkerryAssetUtils::GetMD5(const std::string& path) {
    return Files::Exists(path) ? Crypto::Md5Hex(Files::Read(path)) : "";
}

Observable<bool> SkerryAssetUtils::HasDownloadedAsset(const Info& info) {
    // The name is tested first because GetAssetPath throws for a bad one, and here that should
    // simply mean "not downloaded".
    if (!IsPlainFileName(info.Name) || !Files::Exists(GetAssetPath(info.Name))) return Streams::Just(false);
    // Path and hash are captured by value, as the caller's info may be gone before the worker
    // runs.
    return WorkerPool::Run([path = GetAssetPath(info.Name), hash = info.Hash] { return GetMD5(path) == hash; });
}

Observable<SkerryAssets::Paths> SkerryAssetUtils::DownloadAssets(std::vector<Info> infos, int timeoutSeconds,
                                                                 SkerryAssets::ProgressCallback progress) {
    const auto download = std::make_shared<Download>();
    download->infos = std::move(infos);
    download->timeoutSeconds = timeoutSeconds;
    download->reporter = std::move(progress);

    const auto outcome = std::make_shared<std::optional<Observable<SkerryAssets::Paths>>>();
    return Streams::Defer([download, outcome] {
        // The first subscriber starts the fetch and stores its replayed stream; later ones get
        // that same stream, so nothing is fetched twice.
        if (!*outcome) *outcome = FetchAll(download).AsObservable().Replay(Owner::Run());
        return **outcome;
    });
}

std::vector<AssetLocation> SkerryAssetUtils::GetRemoteLocations(const std::vector<std::string>& keys) {
    std::vector<AssetLocation> bundles;
    for (const AssetLocation& location : KeyedAssets::LocateAll(keys)) {
        for (const AssetLocation& bundle : location.dependencies) {
            // Several assets can share a bundle; the first mention sets its place in the list.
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
        // Bundles without a metadata entry are left out silently, so the result can be shorter
        // than the list of locations.
        if (const auto entry = metadata.find(bundle.primaryKey); entry != metadata.end()) {
            infos.push_back(entry->second);
        }
    }
    return infos;
}
