#include "level/model/LevelObjectComponent.h"

#include "engine/reflect/Describe.h"

DESCRIBE(LevelObjectComponent) {
    INJECTS(m_levelObjectOwner);
}

Ref<LevelObject> LevelObjectComponent::GetLevelObject() const {
    return m_levelObjectOwner.IsSet() ? Ref<LevelObject>(m_levelObjectOwner) : GetComponent<LevelObject>();
}

void LevelObjectComponent::OnDestroy() {
    Dispose();
}

void LevelObjectComponent::Tick() {
    std::erase(GetLevelObject()->m_registry.ticking, this);
}

void LevelObjectComponent::FixedTick() {
    std::erase(GetLevelObject()->m_registry.fixedTicking, this);
}

void LevelObjectComponent::LateTick() {
    std::erase(GetLevelObject()->m_registry.lateTicking, this);
}
