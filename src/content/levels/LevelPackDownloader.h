#pragma once

#include <memory>
#include <optional>

#include "backend/session/LoginState.h"
#include "content/downloads/AssetsManager.h"
#include "content/levels/LevelMetaData.h"
#include "content/levels/LevelMetaDataConfig.h"
#include "content/levels/LevelPackFiles.h"
#include "content/levels/LevelPackManifest.h"
#include "core/services/IInitializable.h"
#include "engine/async/Observable.h"
#include "engine/async/ReactiveValue.h"
#include "engine/async/Subscription.h"
#include "engine/async/Task.h"
#include "engine/base/Object.h"
#include "engine/inject/Inject.h"
#include "engine/reflect/Described.h"
#include "engine/reflect/Enum.h"

class IDownloadProgress;
class SkerryService;
class SkerryServices;

// Says where the playable levels are. Both streams give their present value at once, which is null until that is known.
class ILevelPackLocator {
public:
    virtual ~ILevelPackLocator() = default;

    virtual Observable<std::shared_ptr<const LevelPackManifest>> LevelsManifest() const = 0;
    // By the packs' names. Set after the manifest.
    virtual Observable<std::shared_ptr<const LevelPackFiles::Paths>> LevelpackPaths() const = 0;
};

// Decides, once the splash allows downloads, where this run's levels come from: the backend when logged in, else the
// copies of the last good download, else the build.
class LevelPackDownloader : public Object,
                            public ILevelPackLocator,
                            public ILevelMetaDataConfig,
                            public IContentDownloader,
                            public IInitializable {
    DESCRIBED(LevelPackDownloader, Object)

public:
    enum class Source { None, Online, Cache, Build };
    friend ENUM_NAMES(Source, None, Online, Cache, Build);

    bool IsInit() const override { return m_isInit; }
    void Init(InitCallback onInitDone) override;
    void Reset() override;

    Observable<std::shared_ptr<const LevelPackManifest>> LevelsManifest() const override { return m_manifest; }
    Observable<std::shared_ptr<const LevelPackFiles::Paths>> LevelpackPaths() const override { return m_levelPacks; }
    const LevelMetaData& Data() const override;
    bool IsContentReady() const override { return m_source != Source::None; }

private:
    struct LevelSet {
        Source source = Source::None;
        LevelPackManifest manifest;
        std::optional<LevelMetaData> metaData;
        LevelPackFiles::Paths packs;
    };

    Routine Locate();
    Routine OnSkerryLoginSuccess();
    Routine OnSkerryLoginFailed();
    Task<LevelSet> DownloadOnline();
    static Task<LevelSet> ReadFromDevice();
    static std::optional<LevelSet> ReadCached();
    // The manifest that ships with the game, read on a worker.
    static Task<LevelSet> ReadShipped();
    void Publish(LevelSet levels);

    Inject<SkerryService> m_skerryService;
    Inject<SkerryServices> m_skerryServices;
    Inject<IDownloadProgress> m_downloadProgress;
    Inject<LevelMetaDataConfig> m_levelMetaDataConfig;

    ReactiveValue<std::shared_ptr<const LevelPackManifest>> m_manifest;
    ReactiveValue<std::shared_ptr<const LevelPackFiles::Paths>> m_levelPacks;
    std::optional<LevelMetaData> m_levelMetaData;
    Source m_source = Source::None;
    SubscriptionBag m_disposables;
    bool m_isInit = false;
};
