/*
 * Loads one asset as a batch of one key and picks it out of the result. A key left out of the
 * batch, as when its asset has another type, throws AssetError.
 */
#include "core/services/IAddressableCache.h"

#include "engine/assets/AssetError.h"

Observable<RefBase> IAddressableCache::LoadErased(const std::string& key, const TypeInfo& type, AutoRelease mode,
                                                  bool sync) {
    return LoadAllErased({key}, type, mode, sync).Map([key](const std::map<std::string, RefBase>& assets) {
        const auto asset = assets.find(key);
        if (asset == assets.end()) throw AssetError("Couldn't find asset with key " + key);
        return asset->second;
    });
}
