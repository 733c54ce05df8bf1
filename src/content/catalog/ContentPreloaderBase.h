#pragma once

#include <string>

#include "backend/session/LoginState.h"
#include "core/services/IInitializable.h"
#include "engine/assets/KeyedAssets.h"
#include "engine/async/ReactiveValue.h"
#include "engine/async/Subscription.h"
#include "engine/async/Task.h"
#include "engine/base/Object.h"
#include "engine/inject/Inject.h"
#include "engine/reflect/Described.h"

class ContentPreloader;
class IUserPrefs;
class SkerryService;
class SkerryServices;

// Loads a feature's own content catalog, so that its keys resolve: the backend's when logged in, and otherwise or when
// that fails the last one fetched. Without any it is ready all the same.
class ContentPreloaderBase : public Object, public IInitializable {
    DESCRIBED(ContentPreloaderBase, Object)

public:
    bool IsInit() const override { return m_catalogLoaded.Value(); }
    void Init(InitCallback onInitDone) override;
    void Reset() override;

    // True once the first attempt has ended, with a catalog or without.
    const ReactiveValue<bool>& CatalogLoaded() const { return m_catalogLoaded; }

protected:
    virtual std::string CatalogName() const = 0;
    // The file beside the catalog that tells whether it changed.
    virtual std::string CatalogHash() const;
    // The key in the save file of the path of the last catalog fetched.
    virtual std::string CatalogCacheKey() const;
    // Whether the loader hears of the attempt that a late login brings, too.
    virtual bool ReportsEveryAttempt() const { return true; }
    // Whether a catalog is only good for the version of the app that fetched it.
    virtual bool DependsOnAppVersion() const { return true; }

private:
    std::string LastVersionCacheKey() const;
    std::string CatalogCachePath() const;
    std::string LastCachedVersion() const;
    void DiscardOutdatedCatalog();

    Routine OnLoginStateChanged(LoginState state, InitCallback onInitDone);
    Routine LoadFromSkerry();
    Routine LoadFromSkerryCached();

    Inject<SkerryService> m_skerryService;
    Inject<SkerryServices> m_skerryServices;
    Inject<IUserPrefs> m_userPrefs;
    Inject<ContentPreloader> m_preloader;

    SubscriptionSlot m_loginWatch;
    SubscriptionSlot m_loadOperation;
    ReactiveValue<bool> m_catalogLoaded;
    KeyedAssets::CatalogPointer m_catalogHandle;
};

class RaceEventContentPreloader : public ContentPreloaderBase {
    DESCRIBED(RaceEventContentPreloader, ContentPreloaderBase)

    std::string CatalogName() const override { return "race_event_catalog.json"; }
};

class OfferContentPreloader : public ContentPreloaderBase {
    DESCRIBED(OfferContentPreloader, ContentPreloaderBase)

    std::string CatalogName() const override { return "offer_assets_catalog.json"; }
    std::string CatalogHash() const override { return "offer_assets_catalog.hash"; }
    std::string CatalogCacheKey() const override { return "addressable_offer_assets_catalog_cache"; }
    bool ReportsEveryAttempt() const override { return false; }
    bool DependsOnAppVersion() const override { return false; }
};
