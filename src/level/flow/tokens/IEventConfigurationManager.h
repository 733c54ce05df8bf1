#pragma once

#include <string>
#include "engine/base/Ref.h"
#include "level/flow/tokens/IEventConfiguration.h"
#include "level/session/ICloudTransitionPopup.h"

class ICollectionEventManager;

// The skins of live events, and the cloud transition, which a season can dress too.
class IEventConfigurationManager {
public:
    virtual ~IEventConfigurationManager() = default;

    // Empty when there is none. The first is for the skin of the manager's current event.
    virtual Ref<IEventConfiguration> TryGetEventConfiguration(const ICollectionEventManager* manager) const = 0;
    virtual Ref<IEventConfiguration> TryGetEventConfiguration(const std::string& skinName) const = 0;

    // A new one, with its clouds still out: call Open on it.
    virtual Ref<ICloudTransitionPopup> ShowCloudTransition() = 0;
    virtual bool IsCloudTransitionOpen() const = 0;
    virtual Ref<ICloudTransitionPopup> GetOpenCloudTransition() const = 0;
    virtual void CloseIfCloudTransitionVisible() = 0;
};
