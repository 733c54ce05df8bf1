#include "level/presentation/effects/ParticleSteering.h"

#include "core/util/collections/ListExt.h"
#include "core/util/random/CosmeticRandom.h"
#include "engine/base/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "level/birds/anger/AngerMeterVisualsController.h"
#include "level/birds/anger/GrumbleMeterManager.h"

DESCRIBE(ParticleAttractor) {
    OPTIONAL_FIELDS(AffectedParticles);
}

DESCRIBE(ParticleRandomStartRotation) {
    FIELDS(m_degrees, mode);
}

DESCRIBE(AngerParticlesPortionController) {
    OPTIONAL_FIELDS(m_emitter);
    INJECTS(m_angerMeterVisualsController, m_grumbleMeterManager);
}

void ParticleAttractor::OnLateFrame() {
    if (!AffectedParticles) return;
    Vector2 target = GetTransform()->Position2D();
    if (AffectedParticles->space != ParticleSystem::Space::World) {
        target -= AffectedParticles->GetTransform()->Position2D();
    }
    for (Particle& particle : AffectedParticles->Particles()) {
        particle.velocity = Vector2(0);
        particle.position = Math::Lerp(particle.position, target, Time::Delta());
    }
}

void ParticleRandomStartRotation::OnEnable() {
    if (m_degrees.empty()) return;
    const auto systems = mode == Mode::RotateMainEmitterRandomly ? GetComponents<ParticleSystem>()
                                                                 : GetComponentsInChildren<ParticleSystem>();
    const float shared = ListExt::GetRandomElement(m_degrees, CosmeticRandom());
    for (const Ref<ParticleSystem>& system : systems) {
        const bool isOwn = mode == Mode::RotateEachEmitterForDifferentRandomAngle;
        system->rotation = isOwn ? ListExt::GetRandomElement(m_degrees, CosmeticRandom()) : shared;
    }
}

void AngerParticlesPortionController::SetData(Ref<AngerMeterVisualsController> visuals,
                                              Ref<GrumbleMeterManager> meter) {
    m_angerMeterVisualsController = std::move(visuals);
    m_grumbleMeterManager = std::move(meter);
}

void AngerParticlesPortionController::OnEnable() {
    if (!m_emitter) m_emitter = GetComponent<ParticleSystem>();
}

void AngerParticlesPortionController::OnFrame() {
    constexpr float VanishedSize = 0.01f;
    if (!m_angerMeterVisualsController || !m_grumbleMeterManager) return;
    for (const Particle& particle : m_emitter->Particles()) {
        if (m_emitter->SizeOf(particle) > VanishedSize) continue;
        m_angerMeterVisualsController->AnimateFillerPulse();
        m_grumbleMeterManager->SetGrumbleMeterReadyToActivate(true);
    }
}
