/*
 * Finds one consistent set of level files and publishes it. Locate waits for the login outcome;
 * DownloadOnline, ReadCached and ReadShipped each build a LevelSet, and Publish alone turns one
 * into the members that readers see. A failed download falls back on the cached set, and that on
 * the build's. The paths written to the key-value store by DownloadOnline are what ReadCached
 * looks up in a later run.
 */
#include "content/levels/LevelPackDownloader.h"

#include "backend/session/SkerryAssets.h"
#include "backend/session/SkerryService.h"
#include "backend/session/SkerryServices.h"
#include "content/backend/LoginOutcomes.h"
#include "content/downloads/DownloadProgressManager.h"
#include "core/util/files/FileUtils.h"
#include "core/util/logging/Debug.h"
#include "engine/async/WorkerPool.h"
#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/device/KeyValueStore.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serialize.h"
#include "engine/reflect/TypeInfo.h"

using LevelPackFiles::MANIFEST;
using LevelPackFiles::META_DATA;

DESCRIBE(LevelPackDownloader) {
    STATE(m_source);
    INJECTS(m_skerryService, m_skerryServices, m_downloadProgress, m_levelMetaDataConfig);
}

namespace {

// Keys of the device's store, each with the path of a cached file.
constexpr const char* CACHE_MANIFEST_KEY = "cached_levels_manifest";
constexpr const char* CACHE_META_DATA_KEY = "cached_level_meta_data";
// The pack's name fills the gap: a pack "a.zip" has its path under "level_pack_a.zip".
constexpr const char* LEVEL_PACK_KEY = "level_pack_{0}";

template <class T>
std::optional<T> ReadCachedFile(const char* key) {
    // An unreadable file and text that does not parse both give nullopt, so callers have one case
    // to test.
    const std::optional<std::string> text = Files::TryRead(KeyValueStore::GetString(key));
    return text ? TryFromJsonText<T>(*text) : std::nullopt;
}

// When the copy fails, the files are used where they are.
Task<LevelPackFiles::Paths> CopyToCache(LevelPackFiles::Paths downloaded) {
    try {
        // The closure copies the paths and does not move them, because the catch below still needs
        // them.
        co_return co_await WorkerPool::Run([downloaded, folder = LevelPackFiles::CacheFolder()] {
            return LevelPackFiles::CopyToCache(downloaded, folder);
        });
    } catch (const std::exception& error) {
        Debug::LogException(error);
        co_return downloaded;
    }
}

} // namespace

void LevelPackDownloader::Init(InitCallback onInitDone) {
    // Locating goes on after Init has reported itself done. Whether levels are there is told by
    // IsContentReady and the two streams.
    Locate().Start(m_disposables);
    m_isInit = true;
    onInitDone(GetTypeInfo());
}

void LevelPackDownloader::Reset() {
    // Stops a Locate under way first, so that it cannot publish a set after the values below are
    // cleared.
    m_disposables.Clear();
    m_isInit = false;
    m_source = Source::None;
    m_levelPacks.SetValue(nullptr);
    m_manifest.SetValue(nullptr);
    m_levelMetaData.reset();
}

const LevelMetaData& LevelPackDownloader::Data() const {
    // Holds no value before the first Publish, after a Reset and for a set from the build; the
    // shipped metadata answers then.
    return m_levelMetaData ? *m_levelMetaData : m_levelMetaDataConfig->Data();
}

// The first outcome of a login decides for the whole run.
Routine LevelPackDownloader::Locate() {
    if (co_await LoginOutcomes::AtContentDownload(*m_skerryService) == LoginState::LoggedIn) {
        co_await OnSkerryLoginSuccess();
    } else {
        co_await OnSkerryLoginFailed();
    }
}

Routine LevelPackDownloader::OnSkerryLoginSuccess() {
    std::optional<LevelSet> levels;
    try {
        levels = co_await DownloadOnline();
    } catch (const std::exception& error) {
        Debug::LogErrorFormat("[LevelPackDownloader] {0}", error.what());
    }
    // The fallback is read here and not in the handler, since C++ allows no co_await inside a
    // catch block.
    Publish(levels ? *levels : co_await ReadFromDevice());
    // Comes after both success and failure, so that the progress popup does not wait for this
    // caller.
    m_downloadProgress->EndReport(this);
}

Routine LevelPackDownloader::OnSkerryLoginFailed() {
    Publish(co_await ReadFromDevice());
}

auto LevelPackDownloader::ReadFromDevice() -> Task<LevelSet> {
    if (std::optional<LevelSet> cached = ReadCached()) co_return std::move(*cached);
    co_return co_await ReadShipped();
}

auto LevelPackDownloader::DownloadOnline() -> Task<LevelSet> {
    // The manifest has to be here and parsed before the packs can be asked for, because it holds
    // their names.
    SkerryAssets::Paths files =
        co_await m_skerryServices->SkerryAssets()->LoadAsset(SkerryAssets::Names{MANIFEST, META_DATA});
    LevelSet levels{Source::Online, FromJsonText<LevelPackManifest>(Files::Read(files.at(MANIFEST))),
                    FromJsonText<LevelMetaData>(Files::Read(files.at(META_DATA)))};

    const auto report = [this](const SkerryAssets::DownloadProgress& progress) {
        m_downloadProgress->Report(progress.ResetDownloadCaller(this));
    };
    files.merge(co_await m_skerryServices->SkerryAssets()->LoadAsset(levels.manifest.levelpacks, {this, report}));
    // From here on the paths lead to the game's own copies, or to the downloaded files if copying
    // failed.
    files = co_await CopyToCache(files);

    // Stored after every file has been fetched, so a download that fails before this leaves the
    // paths of the previous set in place.
    KeyValueStore::SetString(CACHE_MANIFEST_KEY, files.at(MANIFEST));
    KeyValueStore::SetString(CACHE_META_DATA_KEY, files.at(META_DATA));
    for (const std::string& pack : levels.manifest.levelpacks) {
        levels.packs[pack] = files.at(pack);
        KeyValueStore::SetString(Format(LEVEL_PACK_KEY, pack), files.at(pack));
    }
    KeyValueStore::Save();
    co_return levels;
}

auto LevelPackDownloader::ReadCached() -> std::optional<LevelSet> {
    const auto manifest = ReadCachedFile<LevelPackManifest>(CACHE_MANIFEST_KEY);
    const auto metaData = ReadCachedFile<LevelMetaData>(CACHE_META_DATA_KEY);
    // The cached set counts as a whole: without its manifest, its metadata or any one of its
    // packs, the build's set is used instead.
    if (!manifest || !metaData) return std::nullopt;

    LevelSet levels{Source::Cache, *manifest, metaData};
    for (const std::string& pack : manifest->levelpacks) {
        levels.packs[pack] = KeyValueStore::GetString(Format(LEVEL_PACK_KEY, pack));
        if (!Files::Exists(levels.packs[pack])) return std::nullopt;
    }
    return levels;
}

auto LevelPackDownloader::ReadShipped() -> Task<LevelSet> {
    // The metadata stays empty here, which makes Data answer from the shipped config.
    LevelSet levels{Source::Build};
    try {
        const std::string text = co_await FileUtils::OpenFileAsObservable(LevelPackFiles::ShippedPath(MANIFEST));
        levels.manifest = FromJsonText<LevelPackManifest>(text);
    } catch (const std::exception& error) {
        Debug::LogException(error);
        // A manifest with this tag and no packs is still published, so those who wait for a value
        // other than null get one.
        levels.manifest.tag = "error";
    }
    for (const std::string& pack : levels.manifest.levelpacks) {
        levels.packs[pack] = LevelPackFiles::ShippedPath(pack);
    }
    co_return levels;
}

void LevelPackDownloader::Publish(LevelSet levels) {
    // Source and metadata are set before the streams, because a subscriber may call IsContentReady
    // or Data as soon as a value arrives. The manifest goes ahead of the paths, as
    // ILevelPackLocator promises.
    m_source = levels.source;
    m_levelMetaData = std::move(levels.metaData);
    m_manifest.SetValue(std::make_shared<const LevelPackManifest>(std::move(levels.manifest)));
    m_levelPacks.SetValue(std::make_shared<const LevelPackFiles::Paths>(std::move(levels.packs)));
}
