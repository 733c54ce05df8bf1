#pragma once

#include "engine/base/Object.h"
#include "engine/inject/Inject.h"
#include "engine/reflect/Described.h"
#include "level/hud/boosters/BoosterFactory.h"

#include <functional>
#include <memory>

class Container;
class IBoostersManager;

// Asks the manager which booster is selected, and has the level's context make and inject it.
class CustomBoosterFactory : public Object, public BoosterFactory {
    DESCRIBED(CustomBoosterFactory, Object)

public:
    CustomBoosterFactory();
    std::shared_ptr<IBoosterImpl> Create() const override;

private:
    using Factory = std::function<std::shared_ptr<IBoosterImpl>()>;

    Inject<Container> m_container;
    Inject<IBoostersManager> m_boostersManager;
    // Each makes a new booster of its kind, injected.
    Factory m_chilingBoosterFactory;
    Factory m_ducklingRainFactory;
    Factory m_flowerSproutFactory;
};
