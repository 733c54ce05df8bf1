#pragma once

#include <string>
#include <vector>

#include "backend/kit/Assets.h"
#include "content/backend/SkerryAssets.h"
#include "engine/assets/AssetLocation.h"
#include "engine/async/Observable.h"

// Moves the backend's files onto the device. A local copy whose MD5 is the listed one is kept; any other is replaced,
// but only by a transfer that is whole and has that MD5.
namespace SkerryAssetUtils {

using Info = Skerry::Assets::Info;

// Whether a name from outside is one plain file name, and so stays within the local asset folder.
bool IsPlainFileName(std::string_view name);
// Throws FileError for any other name.
std::string GetAssetPath(const std::string& name);
// Lower-case hex; empty when there is no such file. Safe on a worker.
std::string GetMD5(const std::string& path);
// Hashes on a worker.
Observable<bool> HasDownloadedAsset(const Info& info);

// Fetches the files side by side, and gives the local path of each once all have ended. It starts with the first
// subscriber and then runs to its end, whoever listens. It fails with a SkerryAssetsException that names those that
// could not be had. A time-out below 1 is none.
Observable<SkerryAssets::Paths> DownloadAssets(std::vector<Info> infos, int timeoutSeconds,
                                               SkerryAssets::ProgressCallback progress = {});

// The bundles that the keys' assets need, without repeats.
std::vector<AssetLocation> GetRemoteLocations(const std::vector<std::string>& keys);
// Those of them that the backend lists.
std::vector<Info> AddressableToSkerryAssets(const std::vector<std::string>& keys,
                                            const Skerry::Assets::Metadata& metadata);

} // namespace SkerryAssetUtils
