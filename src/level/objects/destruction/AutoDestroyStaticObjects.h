#pragma once

#include "engine/inject/Inject.h"
#include "level/model/LevelObject.h"
#include "level/model/LevelObjectComponent.h"
#include "level/objects/destruction/DestroyComponent.h"
#include "level/objects/physics/PhysicsComponent.h"
#include "level/objects/physics/PhysicsInterfaces.h"

class CameraController;
class GameDatabase;

// Clears away an object that has come to rest out of view after the first bird hit, so that nothing waits for it.
class AutoDestroyStaticObjects : public LevelObjectComponent, public IFirstBirdHit {
    DESCRIBED(AutoDestroyStaticObjects, LevelObjectComponent)

public:
    bool CanBeAutoDestroyed() const;

    void Setup() override;
    void StartLevelObject() override;
    void Tick() override;
    void OnFirstBirdHit() override;

private:
    void WatchWhileActive();

    Inject<GameDatabase> m_gameDatabase;
    Inject<CameraController> m_cameraController;
    InjectSibling<DestroyComponent> m_destroyComponent;
    InjectSibling<PhysicsComponent> m_physicsComponent;
    InjectSiblings<IStaticAutoDestroyable> m_autoDestroyables;
    // Since when it has been out of view and at rest.
    double m_time = 0;
    bool m_activate = false;
};
