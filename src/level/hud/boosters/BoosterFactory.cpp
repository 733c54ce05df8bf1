/*
 * Maps a booster type to a newly made implementation, created through the injection container
 * instead of directly.
 */
#include "level/hud/boosters/BoosterFactory.h"

#include "level/hud/boosters/BoosterImplementationBase.h"
#include "level/hud/boosters/ducklings/DucklingRainBooster.h"
#include "level/hud/boosters/flowers/FlowerSproutBooster.h"
#include "level/hud/boosters/wind/ChillingWindBooster.h"

#include "engine/base/Rect.h"
#include "engine/inject/Container.h"
#include "engine/reflect/Describe.h"

DESCRIBE(BoosterFactory) {
    INJECTS(m_container);
}

std::shared_ptr<BoosterImplementationBase> BoosterFactory::Create(BoosterType type) const {
    switch (type) {
        case BoosterType::DucklingRain: return m_container->Create<DucklingRainBooster>();
        case BoosterType::FlowerSprout: return m_container->Create<FlowerSproutBooster>();
        // Everything without its own case, None included, becomes the chilling wind, so a new type
        // needs a case above or it will act as wind.
        default: return m_container->Create<ChillingWindBooster>();
    }
}
