#pragma once

#include "core/services/IAddressableCache.h"

// An asset cache for development, in which everything counts as cached and nothing loads.
class EditorAddressableCache : public IAddressableCache {
public:
    void Preload(const Keys&, AutoRelease) override {}
    void Preload(const std::string&, AutoRelease) override {}
    void Preload(const AssetReference&, AutoRelease) override {}
    bool IsCached(const std::string&) const override { return true; }
    void Release(const std::string&) override {}

private:
    // Throws: it loads nothing.
    Observable<std::map<std::string, RefBase>> LoadAllErased(const Keys& keys, const TypeInfo& type, AutoRelease mode,
                                                             bool sync) override;

    std::map<std::string, RefBase> m_cache;
};
