#pragma once

#include "engine/base/Vector.h"
#include "engine/inject/Inject.h"
#include "level/model/LevelObjectComponent.h"
#include "level/objects/destruction/IDestroyable.h"

class FXManager;

// The one way in which a level object dies, and it does so once.
class DestroyComponent : public LevelObjectComponent {
    DESCRIBED(DestroyComponent, LevelObjectComponent)

public:
    void DestroyObject();
    // With the effect at another place.
    void DestroyObject(Vector2 spawnPos);
    // Still false while the siblings are being told.
    bool IsDestroyed() const { return m_destroyed; }
    Ref<SceneObject> DestructionParticle() const { return destructionParticle; }
    void SetDestructionParticle(Ref<SceneObject> effect) { destructionParticle = std::move(effect); }

private:
    Ref<SceneObject> destructionParticle;
    bool m_useObjectRotation = false;
    bool m_destroying = false;
    bool m_destroyed = false;
    Inject<FXManager> m_fxManager;
    InjectSiblings<IDestroyable> m_destroyables;
};
