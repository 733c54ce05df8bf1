#pragma once

#include "level/model/LevelObjectComponent.h"
#include "level/objects/destruction/IDestroyable.h"

class ITrappable;
class LevelObject;

// Holds another level object, whose physics it takes over, until it is destroyed itself.
class TrapComponent : public LevelObjectComponent, public IDestroyable {
    DESCRIBED(TrapComponent, LevelObjectComponent)

public:
    Ref<LevelObject> ItemTrapped() const { return itemTrapped; }

    void Setup() override;
    void StartLevelObject() override;
    void OnDestroyed() override;

private:
    void ControlItem(bool control);

    Ref<LevelObject> itemTrapped;
    Ref<ITrappable> trappedItemInstance;
};
