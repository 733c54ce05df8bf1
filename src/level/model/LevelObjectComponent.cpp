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
