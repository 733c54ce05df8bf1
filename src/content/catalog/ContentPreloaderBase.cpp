/*
 * Brings in one further catalog for each subclass, in two steps: a fetch that stores the file's
 * path in the user prefs, and a load of whatever file that path names. As the second step relies
 * on the stored path alone, a failed fetch falls back on the previous file. Each login state
 * starts an attempt, which first waits for ContentPreloader to announce the main catalog.
 */
#include "content/catalog/ContentPreloaderBase.h"

#include "backend/session/SkerryAssets.h"
#include "backend/session/SkerryService.h"
#include "backend/session/SkerryServices.h"
#include "config/build/BuildConfig.h"
#include "content/backend/LoginOutcomes.h"
#include "content/catalog/ContentPreloader.h"
#include "core/events/streams/StreamExtensions.h"
#include "core/services/IUserPrefs.h"
#include "core/util/logging/Debug.h"
#include "engine/base/Files.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/TypeInfo.h"

DESCRIBE(ContentPreloaderBase) {
    INJECTS(m_skerryService, m_skerryServices, m_userPrefs, m_preloader);
}

DESCRIBE(RaceEventContentPreloader) {}

DESCRIBE(OfferContentPreloader) {}

std::string ContentPreloaderBase::CatalogHash() const {
    return Files::StemOf(CatalogName()) + ".hash";
}

void ContentPreloaderBase::Init(InitCallback onInitDone) {
    DiscardOutdatedCatalog();
    m_loginWatch = LoginOutcomes::UntilLoggedIn(*m_skerryService).Subscribe(this, [this, onInitDone](LoginState state) {
        // Cleared by hand because the assignment below starts the new attempt before it replaces
        // the old one, and both would work on m_catalogHandle.
        m_loadOperation.Clear();
        m_loadOperation = OnLoginStateChanged(state, onInitDone).Start(this);
    });
}

void ContentPreloaderBase::Reset() {
    m_loginWatch.Clear();
    m_loadOperation.Clear();
    m_catalogLoaded.SetValue(false);
}

std::string ContentPreloaderBase::CatalogCacheKey() const {
    // For "race_event_catalog.json" the key is "content_race_event_catalog_cache". Changing a
    // catalog's name therefore also loses the path stored under the old one.
    return "content_" + Files::StemOf(CatalogName()) + "_cache";
}

std::string ContentPreloaderBase::LastVersionCacheKey() const {
    return Files::StemOf(CatalogName()) + "_last_version";
}

std::string ContentPreloaderBase::CatalogCachePath() const {
    return m_userPrefs->GetString(CatalogCacheKey());
}

std::string ContentPreloaderBase::LastCachedVersion() const {
    return m_userPrefs->GetString(LastVersionCacheKey());
}

// What another version of the app fetched may name templates that this one cannot build.
void ContentPreloaderBase::DiscardOutdatedCatalog() {
    if (!DependsOnAppVersion() || CatalogCachePath().empty() || LastCachedVersion() == BuildConfig::BuildVersion())
        return;
    try {
        Files::Delete(CatalogCachePath());
    } catch (const FileError& error) {
        Debug::LogException(error);
    }
    // The path is forgotten even if the file could not be deleted, so that LoadFromSkerryCached
    // does not pick it up again.
    m_userPrefs->SetString(CatalogCacheKey(), "");
    m_userPrefs->SetString(LastVersionCacheKey(), "");
}

Routine ContentPreloaderBase::OnLoginStateChanged(LoginState state, InitCallback onInitDone) {
    // The exchange empties the member at once, so an attempt that is stopped at a later wait does
    // not leave a removed catalog for the next one to remove again.
    if (m_catalogHandle) KeyedAssets::RemoveCatalog(std::exchange(m_catalogHandle, nullptr));
    co_await m_preloader->CatalogLoaded().WhereTrue().First();
    if (state == LoginState::LoggedIn) co_await LoadFromSkerry();
    try {
        co_await LoadFromSkerryCached();
    } catch (const std::exception& error) {
        Debug::LogException(error);
    }

    // Must be read before the next line, which turns IsInit true. OfferContentPreloader reports
    // the first attempt alone, RaceEventContentPreloader every one that gets here.
    const bool isFirst = !IsInit();
    m_catalogLoaded.SetValue(true);
    if (isFirst || ReportsEveryAttempt()) onInitDone(GetTypeInfo());
}

Routine ContentPreloaderBase::LoadFromSkerry() {
    const SkerryAssets::Names names{CatalogName(), CatalogHash()};
    try {
        const SkerryAssets::Paths paths = co_await m_skerryServices->SkerryAssets()->LoadAsset(names);
        // Runs only after the fetch has succeeded, so a failure keeps the earlier path.
        m_userPrefs->SetString(CatalogCacheKey(), paths.at(CatalogName()));
        if (DependsOnAppVersion()) m_userPrefs->SetString(LastVersionCacheKey(), BuildConfig::BuildVersion());
    } catch (const std::exception& error) {
        DEBUG_WARNING("[{0}] {1}", GetTypeInfo().Name(), error.what());
    }
}

Routine ContentPreloaderBase::LoadFromSkerryCached() {
    const std::string path = CatalogCachePath();
    // With no file to load the attempt ends without an error, and still counts as ended.
    if (!Files::Exists(path)) co_return;

    const auto handle = co_await StreamExtensions::AsObservable(KeyedAssets::LoadCatalog(path));
    // The catalog is kept for the next attempt to remove; the handle served only the loading and
    // can go.
    m_catalogHandle = handle.Result();
    handle.Release();
}
