/*
 * Small components around the life of particles and sounds. One adds a copy of a template at its
 * start; the others poll their system or the mixer and then put their object away. Switching off,
 * unlike destroying, keeps the object for another play, as FXManager's shared systems need.
 */
#include "level/presentation/effects/ParticleLifetimes.h"

#include "engine/audio/Mixer.h"
#include "engine/reflect/Describe.h"
#include "engine/render/particles/ParticleSystem.h"

DESCRIBE(AutoDeactivateParticleSystem) {}

DESCRIBE(DestroyOnParticleStop) {}

DESCRIBE(DestroyOnStop) {}

void AutoDeactivateParticleSystem::OnEnable() {
    constexpr float CheckInterval = 0.5f;
    const Ref<ParticleSystem> system = GetComponent<ParticleSystem>();
    if (!system) return;
    Every(WhileEnabled(), Seconds(CheckInterval), [this, system] {
        if (!system->IsAlive()) GetSceneObject()->SetActive(false);
    });
}

void DestroyOnParticleStop::OnStart() {
    StartRoutine(DestroyWhenStopped());
}

Routine DestroyOnParticleStop::DestroyWhenStopped() {
    const Ref<ParticleSystem> system = GetComponent<ParticleSystem>();
    // Before the system has emitted, its count is 0 too, so the duration is waited out first.
    co_await Seconds(system->duration);
    co_await While([system] { return system->ParticleCount() > 0; });
    Destroy(GetSceneObject());
}

void DestroyOnStop::OnFrame() {
    if (!Mixer::IsSounding(GetSceneObject())) Destroy(GetSceneObject());
}

DESCRIBE(ParticleAdder) {
    FIELDS(m_particleTemplate);
}

void ParticleAdder::SetParticleSystem(Ref<SceneObject> particles, bool enable) {
    // The template is set before the object is switched on, so that OnStart finds it.
    m_particleTemplate = std::move(particles);
    GetSceneObject()->SetActive(enable);
}

void ParticleAdder::OnStart() {
    Instantiate(m_particleTemplate, Placement{.parent = GetTransform()})->GetTransform()->SetLocalPosition(Vector3(0));
}
