#pragma once

#include "core/util/runtime/DisposableDataAsset.h"
#include "engine/inject/Inject.h"

class IUserPrefs;

// A base for progress counters that are saved under a common prefix.
class GameProgress : public DisposableDataAsset {
    DESCRIBED(GameProgress, DisposableDataAsset)

public:
    void Init(std::string keyPrefix) { prefix = std::move(keyPrefix); }
    void SetInt(const std::string& key, int value);
    int GetInt(const std::string& key, int fallback = 0) const;

protected:
    Inject<IUserPrefs> m_userPrefs;
    std::string prefix;
};
