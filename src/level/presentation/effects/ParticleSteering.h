#pragma once

#include <vector>

#include "engine/inject/Inject.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Behaviour.h"

class AngerMeterVisualsController;
class GrumbleMeterManager;
class ParticleSystem;

// Components that change or watch the particles of a system.

// Draws them towards its own position.
class ParticleAttractor : public Behaviour {
    DESCRIBED(ParticleAttractor, Behaviour)

public:
    // Reads how the system simulates; its particles are steered where they are, with nothing to copy.
    void Setup();

private:
    void OnAwake() override;
    void OnLateFrame() override;

    Ref<ParticleSystem> AffectedParticles;
    Ref<Transform> m_rTransform;
    // Whether the system's particles live in the world rather than beside it.
    bool m_bWorldPosition = true;
    int m_iNumActiveParticles = 0;
    Vector3 m_vParticlesTarget{0};
};

// Gives them one of a few start rotations, anew whenever it is enabled.
class ParticleRandomStartRotation : public Behaviour {
    DESCRIBED(ParticleRandomStartRotation, Behaviour)
public:
    enum class Mode {
        RotateMainEmitterRandomly,
        RotateEachEmitterForSameRandomAngle,
        RotateEachEmitterForDifferentRandomAngle
    };
    friend ENUM_NAMES(Mode, RotateMainEmitterRandomly, RotateEachEmitterForSameRandomAngle,
                      RotateEachEmitterForDifferentRandomAngle);

private:
    void OnEnable() override;

    std::vector<float> m_degrees;
    Mode mode = Mode::RotateMainEmitterRandomly;
};

// Pulses the anger meter for each particle that has shrunk to nothing.
class AngerParticlesPortionController : public Behaviour {
    DESCRIBED(AngerParticlesPortionController, Behaviour)
public:
    void SetData(Ref<AngerMeterVisualsController> visuals, Ref<GrumbleMeterManager> meter);

private:
    void OnEnable() override;
    void OnFrame() override;

    Ref<ParticleSystem> m_emitter;
    // Those that it looked at in the last frame.
    int m_particlesCount = 0;
    Inject<AngerMeterVisualsController> m_angerMeterVisualsController;
    Inject<GrumbleMeterManager> m_grumbleMeterManager;
};
