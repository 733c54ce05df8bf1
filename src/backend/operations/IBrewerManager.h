#pragma once

#include "config/items/BoosterType.h"

// What the client operations and the analytics ask of the brewer's bonus.
class IBrewerManager {
public:
    virtual ~IBrewerManager() = default;

    virtual bool Active() const = 0;
    virtual BoosterType ActiveBooster() const = 0;
    virtual void ConsumeBrewerBonus() = 0;
};
