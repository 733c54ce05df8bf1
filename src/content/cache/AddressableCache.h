#pragma once

#include <set>
#include "core/services/IAddressableCache.h"
#include "core/services/IInitializable.h"
#include "engine/assets/AssetHandle.h"
#include "engine/assets/AssetLocation.h"
#include "engine/assets/KeyedAssets.h"
#include "engine/async/ReactiveValue.h"
#include "engine/async/Task.h"
#include "engine/base/Object.h"
#include "engine/inject/Inject.h"
#include "engine/inject/ServiceHooks.h"

class ContentPreloader;
struct Event_OnGlobalStateChanged;

// The game's one way to keyed assets. It holds their bundles and templates, retries a failed load, and lets go of
// entries when the player enters the map or a level. Requests made before the catalog is there wait for it.
class AddressableCache : public Object, public IAddressableCache, public IInitializable, public IDisposable {
    DESCRIBED(AddressableCache, Object)

public:
    bool IsInit() const override { return m_initialized.Value(); }
    void Init(InitCallback onInitDone) override;
    void Reset() override;
    void Dispose() override { Reset(); }

    void Preload(const Keys& keys, AutoRelease mode) override;
    void Preload(const std::string& key, AutoRelease mode) override;
    void Preload(const AssetReference& reference, AutoRelease mode) override;
    bool IsCached(const std::string& key) const override { return m_cache.contains(key); }
    void Release(const std::string& key) override;
    // "Cached", "Loading" or "Unloaded".
    std::string GetStatus(const std::string& key) const;

private:
    struct Entry {
        // A key may also be a GUID.
        std::string assetName;
        AssetHandle handle;
        AutoRelease mode;
    };

    struct Request {
        AutoRelease mode;
        // The load ends within the call.
        bool sync = false;
        bool retries = true;
    };

    Observable<std::map<std::string, RefBase>> LoadAllErased(const Keys& keys, const TypeInfo& type, AutoRelease mode,
                                                             bool sync) override;
    std::map<std::string, RefBase> Collect(const Keys& keys, const TypeInfo& type) const;
    Observable<> GetOrCreateLoadOperation(const Keys& keys, Request request);
    Observable<> LoadKey(const std::string& key, Request request);
    Routine Load(std::string key, Request request);
    const KeyedAssets::Locations& LoadResourceLocation(const std::string& key);
    Routine LoadLocation(AssetLocation location, Request request);
    void RunPreload(const Keys& keys, Request request, const std::string& failure);
    void OnGlobalStateChanged(const Event_OnGlobalStateChanged& event);
    void DoAutoRelease(AutoRelease mode);

    Inject<ContentPreloader> m_preloader;
    SubscriptionBag m_disposables;
    std::set<std::string> m_cacheables;
    std::map<std::string, Entry> m_cache;
    std::map<std::string, ReplaySubject<>> m_loadOperations;
    std::map<std::string, KeyedAssets::Locations> m_locateOperations;
    ReactiveValue<bool> m_initialized;
};
