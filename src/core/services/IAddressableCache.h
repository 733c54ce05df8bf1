#pragma once

#include <map>
#include <string>
#include <vector>
#include "engine/assets/AssetReference.h"
#include "engine/async/Streams.h"
#include "engine/base/Ref.h"
#include "engine/reflect/TypeInfo.h"

// Loads assets by key. A key has one load at a time and one entry, whoever asks. The streams start at the call, give
// their result to any subscriber, however late, and then complete.
class IAddressableCache {
public:
    // When the entry is dropped again. Keys labelled "Cacheable" never are.
    enum class AutoRelease { Disabled, WhenEnteringMeta, WhenEnteringLevel };
    using Keys = std::vector<std::string>;

    virtual ~IAddressableCache() = default;

    virtual void Preload(const Keys& keys, AutoRelease mode) = 0;
    virtual void Preload(const std::string& key, AutoRelease mode) = 0;
    // This one makes a single attempt.
    virtual void Preload(const AssetReference& reference, AutoRelease mode) = 0;

    // For a template, T is SceneObject or one of its root's components. With `sync` the load ends within the call.
    template <class T>
    Observable<Ref<T>> LoadAsset(const std::string& key, AutoRelease mode, bool sync = false) {
        return LoadErased(key, TypeOf<T>(), mode, sync).Map([](const RefBase& asset) {
            return Ref<T>::FromErased(asset);
        });
    }
    template <class T>
    Observable<Ref<T>> LoadAsset(const AssetReference& reference, AutoRelease mode) {
        return LoadAsset<T>(reference.RuntimeKey(), mode);
    }
    // Keys whose asset is no T are left out.
    template <class T>
    Observable<std::map<std::string, Ref<T>>> LoadAssets(const Keys& keys, AutoRelease mode, bool sync = false) {
        return LoadAllErased(keys, TypeOf<T>(), mode, sync).Map([](const std::map<std::string, RefBase>& assets) {
            std::map<std::string, Ref<T>> typed;
            for (const auto& [key, asset] : assets) {
                typed[key] = Ref<T>::FromErased(asset);
            }
            return typed;
        });
    }

    // A load that is still running does not count.
    virtual bool IsCached(const std::string& key) const = 0;
    virtual void Release(const std::string& key) = 0;

private:
    Observable<RefBase> LoadErased(const std::string& key, const TypeInfo& type, AutoRelease mode, bool sync);
    virtual Observable<std::map<std::string, RefBase>> LoadAllErased(const Keys& keys, const TypeInfo& type,
                                                                     AutoRelease mode, bool sync) = 0;
};

using AutoRelease = IAddressableCache::AutoRelease;
