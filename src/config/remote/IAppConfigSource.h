#pragma once

#include "engine/base/Signal.h"

class SkerryAppConfigData;

// Where the app configuration comes from: the backend session loads it after each login.
class IAppConfigSource {
public:
    virtual ~IAppConfigSource() = default;

    virtual const SkerryAppConfigData& AppConfigData() const = 0;
    virtual bool IsAppConfigFetched() const = 0;
    // Ticks at the end of every load that found a configuration, fetched or not.
    virtual Signal<>& AppConfigFetched() = 0;
};
