#pragma once

#include "engine/base/Object.h"
#include "engine/inject/Inject.h"
#include "engine/reflect/Described.h"
#include "level/hud/boosters/BoosterFactory.h"

class Container;
class IBoostersManager;

// Asks the manager which booster is selected, and has the level's context make and inject it.
class CustomBoosterFactory : public Object, public BoosterFactory {
    DESCRIBED(CustomBoosterFactory, Object)

public:
    std::shared_ptr<IBoosterImpl> Create() const override;

private:
    Inject<Container> m_container;
    Inject<IBoostersManager> m_boostersManager;
};
