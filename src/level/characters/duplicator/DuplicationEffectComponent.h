#pragma once

#include "level/model/LevelObjectComponent.h"

class ClipPlayer;

// Marks a fresh twin with a looping effect.
class DuplicationEffectComponent : public LevelObjectComponent {
    DESCRIBED(DuplicationEffectComponent, LevelObjectComponent)

public:
    // After that many seconds the effect ends with its current cycle.
    void Play(float duration);

private:
    Ref<ClipPlayer> m_duplicationEffect;
};
