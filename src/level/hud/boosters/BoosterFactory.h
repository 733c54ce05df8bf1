#pragma once

#include "level/hud/boosters/BoosterType.h"

#include "engine/base/Object.h"
#include "engine/inject/Inject.h"
#include "engine/reflect/Described.h"

#include <memory>

class BoosterImplementationBase;
class Container;

// Makes a booster's implementation, injected from the level's context.
class BoosterFactory : public Object {
    DESCRIBED(BoosterFactory, Object)

public:
    std::shared_ptr<BoosterImplementationBase> Create(BoosterType type) const;

private:
    Inject<Container> m_container;
};
