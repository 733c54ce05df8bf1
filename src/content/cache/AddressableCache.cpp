/*
 * Keeps asset bundles loaded under their keys and shares loads among callers. Preload and
 * LoadAllErased both go through GetOrCreateLoadOperation, which skips cached keys and lets LoadKey
 * join or start a load; Load waits for initialization, finds the key's locations and has
 * LoadLocation fill m_cache. Each cache entry holds a bundle handle and a loan on its asset, and
 * Release gives both back. Entries leave by an explicit Release, by Reset, or automatically when
 * the game enters the state their mode names.
 */
#include "content/cache/AddressableCache.h"

#include "content/catalog/ContentPreloader.h"
#include "core/events/EventManager.h"
#include "core/events/records/GlobalState.h"
#include "core/events/records/SceneEvents.h"
#include "core/events/streams/StreamExtensions.h"
#include "core/util/logging/Debug.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/KeyedAssets.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/async/StreamError.h"
#include "engine/async/Streams.h"
#include "engine/async/Subject.h"
#include "engine/base/Strings.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/AssetLoans.h"

DESCRIBE(AddressableCache) {
    INJECTS(m_preloader);
}

namespace {

// Assets under this label are exempt from automatic release, though Release and Reset still drop
// them.
constexpr const char* CacheableLabel = "Cacheable";
// Three attempts mean at most two pauses of RetrySeconds between them.
constexpr int MaxAttempts = 3;
constexpr double RetrySeconds = 1;

// Lets go of a load that nobody took over, however its routine ends.
struct PendingHandle {
    ~PendingHandle() {
        // Once LoadLocation has moved the handle into the cache, the one left here is empty and
        // nothing is released.
        if (handle.IsValid()) handle.Release();
    }

    AssetHandle handle;
};

} // namespace

// A key is looked up once. Only a found key is remembered: one that a feature's catalog brings later, after the
// start-up catalog, resolves once that catalog has come.
const KeyedAssets::Locations& AddressableCache::LoadResourceLocation(const std::string& key) {
    if (const auto known = m_locateOperations.find(key); known != m_locateOperations.end()) return known->second;
    KeyedAssets::Locations locations = KeyedAssets::Locate(key);
    if (locations.empty()) throw AssetError("Failed to find location of asset with key " + key);
    return m_locateOperations[key] = std::move(locations);
}

void AddressableCache::Init(InitCallback onInitDone) {
    EventManager::Connect<Event_OnGlobalStateChanged>(
        Owner(m_disposables), [this](const Event_OnGlobalStateChanged& event) { OnGlobalStateChanged(event); });
    // Load waits for m_initialized, so requests made before the catalog arrives are held back
    // rather than failed. The cacheable set is filled before that flag is raised.
    m_preloader->CatalogLoaded().WhereTrue().First().Subscribe(m_disposables, [this, onInitDone] {
        for (const AssetLocation& location : KeyedAssets::Locate(CacheableLabel)) {
            m_cacheables.insert(location.internalId);
        }
        m_initialized.SetValue(true);
        onInitDone(GetTypeInfo());
    });
}

void AddressableCache::Reset() {
    m_initialized.SetValue(false);
    m_disposables.Clear();
    // With the subscriptions gone, the handlers that would erase these entries no longer run, so a
    // stale one would keep later callers waiting on a load that never reports.
    m_loadOperations.clear();
    m_cacheables.clear();
    // A restart may take a newer catalog into use, whose bundles differ.
    m_locateOperations.clear();
    // Iterates over a copy, because Release removes entries from m_cache.
    for (const auto& [key, entry] : std::map(m_cache)) {
        Release(key);
    }
}

void AddressableCache::Preload(const Keys& keys, AutoRelease mode) {
    RunPreload(keys, {mode}, "Preloading of assets failed with exception:");
}

void AddressableCache::Preload(const std::string& key, AutoRelease mode) {
    RunPreload({key}, {mode}, "Preloading of asset '" + key + "' failed with exception:");
}

void AddressableCache::Preload(const AssetReference& reference, AutoRelease mode) {
    // A reference gets one attempt, unlike the two key overloads.
    RunPreload({reference.RuntimeKey()}, {.mode = mode, .retries = false}, "Preloading asset failed with exception:");
}

void AddressableCache::RunPreload(const Keys& keys, Request request, const std::string& failure) {
    GetOrCreateLoadOperation(keys, request)
        .SubscribeToCompletion(m_disposables, {}, [failure](const StreamError& error) {
            // Failures end in the log; the code that asked for the preload is not told.
            Debug::LogErrorFormat("{0}\n{1}", failure, error.Message());
        });
}

void AddressableCache::Release(const std::string& key) {
    // The entry is taken out of the map first, so a second Release of the key finds nothing and
    // does nothing.
    if (const auto entry = m_cache.extract(key)) {
        AssetLoans::GiveBack(entry.mapped().assetName);
        entry.mapped().handle.Release();
    }
}

std::string AddressableCache::GetStatus(const std::string& key) const {
    if (IsCached(key)) return "Cached";
    return m_loadOperations.contains(key) ? "Loading" : "Unloaded";
}

Observable<std::map<std::string, RefBase>> AddressableCache::LoadAllErased(const Keys& keys, const TypeInfo& type,
                                                                           AutoRelease mode, bool sync) {
    const auto collect = [this, keys, &type] { return Collect(keys, type); };
    // A synchronous request does not retry, since a retry would have to wait out the pause between
    // attempts.
    return GetOrCreateLoadOperation(keys, {.mode = mode, .sync = sync, .retries = !sync})
        .Map(collect)
        .Replay(m_disposables);
}

std::map<std::string, RefBase> AddressableCache::Collect(const Keys& keys, const TypeInfo& type) const {
    std::map<std::string, RefBase> assets;
    Keys missing;
    for (const std::string& key : keys) {
        const auto entry = m_cache.find(key);
        // Entries are filed under a location's primary key, so a requested key is found here only
        // if a loaded location bears it.
        if (entry == m_cache.end()) {
            missing.push_back(key);
        } else if (const RefBase asset = AssetLoans::Find(type, entry->second.assetName); asset.IsAlive()) {
            // A cached key with no live asset of the requested type is left out of the result
            // without an error; only keys absent from the cache make the call throw.
            assets[key] = asset;
        }
    }
    if (!missing.empty()) {
        throw AssetError("[AddressableCache] After load operations, missing asset(s) " + Strings::Join(missing, ", "));
    }
    return assets;
}

Observable<> AddressableCache::GetOrCreateLoadOperation(const Keys& keys, Request request) {
    std::vector<Observable<>> loads;
    for (const std::string& key : keys) {
        // If a is cached and b is not, only b is loaded; with everything cached the list is empty.
        if (!IsCached(key)) loads.push_back(LoadKey(key, request));
    }
    return Streams::WhenAll(loads);
}

// A caller who cannot wait does not join a load that is under way, but overtakes it.
Observable<> AddressableCache::LoadKey(const std::string& key, Request request) {
    const auto pending = m_loadOperations.find(key);
    if (pending != m_loadOperations.end() && !request.sync) return pending->second;

    const ReplaySubject<> done;
    // Registered before the load is subscribed to, so that one which finishes at once still finds
    // its entry to erase.
    m_loadOperations[key] = done;
    const auto onLoaded = [this, key, done] {
        // Erased before completion is announced, so a subscriber who reacts by asking again does
        // not meet the finished load as pending.
        m_loadOperations.erase(key);
        done.CompleteWith();
    };
    const auto onFailed = [this, key, done](const StreamError& error) {
        m_loadOperations.erase(key);
        done.Fail(error);
    };
    Load(key, request).AsObservable().Subscribe(m_disposables, onLoaded, onFailed);
    return done;
}

Routine AddressableCache::Load(std::string key, Request request) {
    co_await m_initialized.WhereTrue().First();
    std::vector<Routine> loads;
    for (const AssetLocation& location : KeyedAssets::Locations(LoadResourceLocation(key))) {
        // All locations are started before the wait, so they load side by side, and the key fails
        // if one of them does.
        loads.push_back(LoadLocation(location, request));
    }
    co_await WhenAll(std::move(loads));
}

Routine AddressableCache::LoadLocation(AssetLocation location, Request request) {
    for (int attempt = 1;; ++attempt) {
        try {
            PendingHandle load{KeyedAssets::DownloadDependencies({location.primaryKey})};
            if (request.sync) load.handle.WaitForCompletion();
            co_await StreamExtensions::AsObservable(load.handle);
            // The new loan is taken before Release returns the one held by an earlier entry for
            // this key, so an asset that is loaded again stays on loan throughout.
            AssetLoans::Borrow(location.internalId);
            Release(location.primaryKey);
            // Swapping in an empty handle passes ownership to the cache; otherwise PendingHandle
            // would release the bundle on return.
            m_cache[location.primaryKey] = {location.internalId, std::exchange(load.handle, {}), request.mode};
            co_return;
        } catch (const std::exception& error) {
            if (!request.retries) throw;
            Debug::LogErrorFormat("[AddressableCache] Received exception when loading asset, will retry {0}\n{1}",
                                  location.primaryKey, error.what());
            // Attempts 1 and 2 fall through to the pause and loop again; a failure of attempt 3
            // reaches the caller.
            if (attempt == MaxAttempts) throw;
        }
        // The wait stands outside the handler because C++ does not allow co_await inside a catch
        // block.
        co_await RealSeconds(RetrySeconds);
    }
}

void AddressableCache::OnGlobalStateChanged(const Event_OnGlobalStateChanged& event) {
    // Entering one state frees only what was cached for that moment; entries of the other mode
    // stay.
    if (event.newState == GlobalState::Meta) DoAutoRelease(AutoRelease::WhenEnteringMeta);
    if (event.newState == GlobalState::Core) DoAutoRelease(AutoRelease::WhenEnteringLevel);
}

void AddressableCache::DoAutoRelease(AutoRelease mode) {
    // Disabled marks entries that are never released automatically, so sweeping for it would drop
    // exactly those.
    if (mode == AutoRelease::Disabled) {
        Debug::LogErrorFormat("Invalid AutoRelease mode {0}, ignoring", static_cast<int>(mode));
        return;
    }
    for (const auto& [key, entry] : std::map(m_cache)) {
        // m_cacheables holds internal ids, which is why it is checked against assetName and not
        // the key.
        if (entry.mode == mode && !m_cacheables.contains(entry.assetName)) Release(key);
    }
    // Runs after the releases, so that pages whose bundles have just gone are included.
    SpriteAtlas::UnloadPagesWithoutBundle();
}
