#pragma once

#include "level/model/LevelObjectComponent.h"

class IAffectedByBird {
public:
    virtual ~IAffectedByBird() = default;
    virtual void OnAffectedByBird() = 0;
};

// Tells its siblings when a bird pushes their object, blows it up or wraps it in a bubble.
class AffectedByBirdComponent : public LevelObjectComponent {
    DESCRIBED(AffectedByBirdComponent, LevelObjectComponent)

public:
    void AffectedByBird();

private:
    InjectSiblings<IAffectedByBird> m_affectedByBirds;
};
