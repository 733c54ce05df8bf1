#pragma once

#include "level/model/LevelObjectComponent.h"
#include "level/objects/destruction/IDestroyable.h"

#include "engine/inject/Inject.h"

class LevelGoalComponent;

// Collects its object's goal when the object is destroyed, and has it removed.
class DestroyToCollectComponent : public LevelObjectComponent, public IDestroyable {
    DESCRIBED(DestroyToCollectComponent, LevelObjectComponent)

public:
    void OnDestroyed() override;
    void OnKilled() override;

private:
    InjectSibling<LevelGoalComponent> m_levelGoalComponent;
};
