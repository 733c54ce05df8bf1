/*
 * Draws whether a block is fixed in place during Setup and passes the result to the sibling
 * PhysicsComponent.
 */
#include "level/objects/physics/RandomImmobilityComponent.h"

#include "engine/base/Random.h"
#include "engine/reflect/Describe.h"
#include "level/model/database/CoreLevelConfig.h"
#include "level/model/database/GameDatabase.h"

DESCRIBE(RandomImmobilityComponent) {
    FIELDS(randomImmobility);
    INJECTS(m_gameDatabase, m_physicsComponent);
}

void RandomImmobilityComponent::Setup() {
    Super::Setup();
    if (!randomImmobility.enabled) {
        return;
    }
    // The override replaces only the chance; the block's own flag has already decided whether to
    // draw.
    const RandomImmobilityData& forced = m_gameDatabase->Config().RandomImmobilityOverride;
    const float percent = forced.enabled ? forced.probability : randomImmobility.probability;
    // A chance of 30 fixes the block on draws up to 30 and makes it movable above that.
    m_physicsComponent->SetImmovable(percent >= Random::Range(0.f, 100.f), true);
}
