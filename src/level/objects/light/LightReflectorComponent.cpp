/*
 * Keeps a reflector's lit state, passes changes of it on to a sibling that shows it, and resolves
 * the stored light source id once the level data is loaded.
 */
#include "level/objects/light/LightReflectorComponent.h"

#include "engine/reflect/Describe.h"
#include "level/model/CoreLevel.h"
#include "level/objects/light/LightSourceComponent.h"

DESCRIBE(LightReflectorComponent) {
    FIELDS(orderNumber);
    STATE(activated);
    INJECTS(m_lightReflectableActivate);
}

void LightReflectorComponent::ApplyData(const LightReflectorComponentData& data) {
    orderNumber = data.orderNumber;
    lightSourceId = data.lightSourceId;
}

void LightReflectorComponent::FillData(LightReflectorComponentData& data) {
    data.orderNumber = orderNumber;
    data.lightSourceId = lightSourceId;
}

void LightReflectorComponent::OnLevelDataLoaded(CoreLevel& level) {
    lightSource = level.GetLevelInstance<LightSourceComponent>(lightSourceId);
}

void LightReflectorComponent::Activate(bool on) {
    // The beam calls Activate(true) on each pass while it reaches the reflector, so only a change
    // is passed on. The state is stored even when there is no sibling to tell.
    if (std::exchange(activated, on) != on && m_lightReflectableActivate) {
        m_lightReflectableActivate->Activate(on);
    }
}
