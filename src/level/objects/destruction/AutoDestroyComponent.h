#pragma once

#include "engine/async/Task.h"
#include "engine/inject/Inject.h"
#include "level/model/LevelObjectComponent.h"
#include "level/objects/destruction/DestroyComponent.h"
#include "level/objects/destruction/IDestroyable.h"

// Destroys its object a fixed time after its start.
class AutoDestroyComponent : public LevelObjectComponent, public IDestroyable {
    DESCRIBED(AutoDestroyComponent, LevelObjectComponent)

public:
    // Lets the object live on.
    void Stop() { m_routine.Stop(); }

    void StartLevelObject() override;
    void OnKilled() override;

private:
    Routine CountDown();

    float m_autoDestructionTime = 5;
    InjectSibling<DestroyComponent> m_destroyComponent;
    RoutineHandle m_routine;
};
