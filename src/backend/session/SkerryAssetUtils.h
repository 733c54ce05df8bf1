#pragma once

#include <string>
#include <vector>

#include "backend/kit/Assets.h"
#include "backend/session/SkerryAssets.h"
#include "engine/assets/AssetLocation.h"
#include "engine/async/Observable.h"

// Moves the backend's files onto the device. A local copy whose MD5 is the listed one is kept; any other is replaced,
// but only by a transfer that is whole and has that MD5.
namespace SkerryAssetUtils {

using Info = Skerry::Assets::Info;
// What a download has fetched so far, as its progress callback hears it.
using DownloadStatus = SkerryAssets::DownloadProgress;

// The local asset folder.
std::string AssetsPath();
// Whether a name from outside is one plain file name, and so stays within the local asset folder.
bool IsPlainFileName(std::string_view name);
// Throws FileError for any other name.
std::string GetAssetPath(const std::string& name);
// Lower-case hex; empty when there is no such file. Safe on a worker.
std::string GetMD5(const std::string& path);
// These two hash on a worker. The size is 0 for a file that is there.
Observable<bool> HasDownloadedAsset(const Info& info);
Observable<std::int64_t> GetDownloadSize(const Info& info);

// A download starts with its first subscriber and then runs to its end, whoever listens. It gives the local path by
// name. The time-out is for a whole transfer, and below 1 there is none.
//
// One file fails with the error of its transfer.
Observable<SkerryAssets::Paths> DownloadAsset(Info info, int timeoutSeconds,
                                              SkerryAssets::ProgressCallback progress = {});
// Several are fetched side by side. Once all have ended, a SkerryAssetsException names those that could not be had.
Observable<SkerryAssets::Paths> DownloadAssets(std::vector<Info> infos, int timeoutSeconds,
                                               SkerryAssets::ProgressCallback progress = {});

// The bundles that the keys' assets need, without repeats.
std::vector<AssetLocation> GetRemoteLocations(const std::vector<std::string>& keys);
// Those of them that the backend lists.
std::vector<Info> AddressableToSkerryAssets(const std::vector<std::string>& keys,
                                            const Skerry::Assets::Metadata& metadata);

} // namespace SkerryAssetUtils
