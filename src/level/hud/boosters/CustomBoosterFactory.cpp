/*
 * Creates the booster implementation that matches the manager's current selection, through the
 * injected container. The manager must therefore record the type before it calls Create().
 */
#include "level/hud/boosters/CustomBoosterFactory.h"

#include "level/hud/boosters/BoostersManager.h"
#include "level/hud/boosters/ducklings/DucklingRainBooster.h"
#include "level/hud/boosters/flowers/FlowerSproutBooster.h"
#include "level/hud/boosters/wind/ChillingWindBooster.h"

#include "engine/base/Rect.h"
#include "engine/inject/Container.h"
#include "engine/reflect/Describe.h"

DESCRIBE(CustomBoosterFactory) {
    INJECTS(m_container, m_boostersManager);
}

// The lambdas read m_container when they are called, not here, so it need not be set while the
// constructor runs. They hold on to `this`, so they must not outlive the factory.
CustomBoosterFactory::CustomBoosterFactory()
    : m_chilingBoosterFactory([this] { return m_container->Create<ChillingWindBooster>(); }),
      m_ducklingRainFactory([this] { return m_container->Create<DucklingRainBooster>(); }),
      m_flowerSproutFactory([this] { return m_container->Create<FlowerSproutBooster>(); }) {}

std::shared_ptr<IBoosterImpl> CustomBoosterFactory::Create() const {
    switch (m_boostersManager->SelectedBooster()) {
        case BoosterType::ChillingWind: return m_chilingBoosterFactory();
        case BoosterType::DucklingRain: return m_ducklingRainFactory();
        case BoosterType::FlowerSprout: return m_flowerSproutFactory();
        // None and any type without a case of its own end up here.
        default: return m_container->Create<ChillingWindBooster>();
    }
}
