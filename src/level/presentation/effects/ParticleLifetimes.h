#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Behaviour.h"

// Components that put their object away when what it plays is over.

// Switches it off once its particles have died. It looks twice a second.
class AutoDeactivateParticleSystem : public Behaviour {
    DESCRIBED(AutoDeactivateParticleSystem, Behaviour)

    void OnEnable() override;
};

// Destroys it once its system has run its duration and its particles have died.
class DestroyOnParticleStop : public Behaviour {
    DESCRIBED(DestroyOnParticleStop, Behaviour)

    void OnStart() override;
    Routine DestroyWhenStopped();
};

// Destroys it as soon as no sound is coming from it.
class DestroyOnStop : public Behaviour {
    DESCRIBED(DestroyOnStop, Behaviour)

    void OnFrame() override;
};

// Gives its object a copy of some particles when it starts.
class ParticleAdder : public Behaviour {
    DESCRIBED(ParticleAdder, Behaviour)

public:
    void SetParticleSystem(Ref<SceneObject> particles, bool enable);

private:
    void OnStart() override;

    Ref<SceneObject> m_particleTemplate;
};
