/*
 * Gets the server's level balancing once the login has an outcome, and publishes it through
 * m_levelBalancer. Load chooses between Download and ReadCached. Download stores the path of the
 * file it has read, and ReadCached finds the file by that path in a later run.
 */
#include "content/levels/LevelModificationDownloader.h"

#include "backend/kit/Assets.h"
#include "backend/session/LoginState.h"
#include "backend/session/SkerryAssets.h"
#include "backend/session/SkerryService.h"
#include "backend/session/SkerryServices.h"
#include "content/backend/LoginOutcomes.h"
#include "content/downloads/DownloadProgressManager.h"
#include "core/util/logging/Debug.h"
#include "engine/base/Files.h"
#include "engine/device/KeyValueStore.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serialize.h"

DESCRIBE(LevelModificationDownloader) {
    INJECTS(m_skerryService, m_skerryServices, m_downloadProgress);
}

namespace {

constexpr const char* LEVEL_MODIFICATIONS = "levelModifications.json";
constexpr const char* CACHE_LEVEL_MODIFICATIONS_KEY = "cached_level_modification";

} // namespace

void LevelModificationDownloader::OnContextStart() {
    Load().Start(this);
}

Routine LevelModificationDownloader::Load() {
    // Leaves before any progress is reported, so this way out needs no EndReport.
    if (co_await LoginOutcomes::AtContentDownload(*m_skerryService) != LoginState::LoggedIn) co_return ReadCached();

    try {
        co_await Download();
    } catch (const SkerryAssets::SkerryAssetsException& error) {
        // Other asset errors do not bring in the cached file; the balancing then stays as it was.
        if (error.ErrorCode == Skerry::Assets::ErrorCode::ErrorAssetNotFound) ReadCached();
    } catch (const std::exception& error) {
        Debug::LogErrorFormat("[LevelModificationDownloader] {0}", error.what());
    }
    // Reached after a caught failure as well; otherwise the shared popup would go on waiting for
    // this caller.
    m_downloadProgress->EndReport(this);
}

Routine LevelModificationDownloader::Download() {
    const auto report = [this](const SkerryAssets::DownloadProgress& progress) {
        // The reports must carry the same pointer that EndReport passes, or the progress manager
        // could not match the two.
        m_downloadProgress->Report(progress.ResetDownloadCaller(this));
    };
    const SkerryAssets::Paths paths =
        co_await m_skerryServices->SkerryAssets()->LoadAsset(LEVEL_MODIFICATIONS, {this, report});
    // Reading comes before storing: a file that fails to parse throws here, and the stored path
    // still names the earlier one.
    Read(paths.at(LEVEL_MODIFICATIONS));
    KeyValueStore::SetString(CACHE_LEVEL_MODIFICATIONS_KEY, paths.at(LEVEL_MODIFICATIONS));
}

void LevelModificationDownloader::Read(const std::string& path) {
    m_levelBalancer.SetValue(std::make_shared<const ::LevelBalancer>(FromJsonText<::LevelBalancer>(Files::Read(path))));
}

void LevelModificationDownloader::ReadCached() {
    const std::string path = KeyValueStore::GetString(CACHE_LEVEL_MODIFICATIONS_KEY);
    try {
        if (Files::Exists(path)) Read(path);
    } catch (const std::exception& error) {
        Debug::LogException(error);
    }
}
