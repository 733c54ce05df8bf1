#pragma once

#include "engine/base/Ref.h"

class IPlayerDataProvider;

// A component of a popup that came in a downloaded bundle, and wants the player's data before it is set up.
class IEventPopup {
public:
    virtual ~IEventPopup() = default;

    virtual void Setup(Ref<IPlayerDataProvider> playerDataProvider) = 0;
};
