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

    // What the tick reads in every frame comes first, so that it lies on the object's first lines.
    bool m_activate = false;
    // Whether the physics part is all that says whether it rests, as it is for a block: the tick then asks it
    // straight away.
    bool m_restsWithBody = false;
    // Since when it has been out of view and at rest.
    double m_time = 0;
    InjectSibling<PhysicsComponent> m_physicsComponent;
    Inject<CameraController> m_cameraController;
    Inject<GameDatabase> m_gameDatabase;
    InjectSibling<DestroyComponent> m_destroyComponent;
    InjectSiblings<IStaticAutoDestroyable> m_autoDestroyables;
};
