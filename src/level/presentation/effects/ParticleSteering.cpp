/*
 * Three components that work on live particles or on the settings of their systems. The attractor
 * pulls particles in the late part of the frame, the start rotation is drawn on enabling, and the
 * portion controller looks for shrunken particles, then pulses the meter's visuals and marks the
 * meter as ready.
 */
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

void ParticleAttractor::OnAwake() {
    m_rTransform = GetTransform();
    Setup();
}

void ParticleAttractor::Setup() {
    if (AffectedParticles) m_bWorldPosition = AffectedParticles->space == ParticleSystem::Space::World;
}

void ParticleAttractor::OnLateFrame() {
    if (!AffectedParticles) return;
    m_vParticlesTarget = m_rTransform->Position();
    // Local particles are measured from the system, so the target must be too: an attractor at x 5
    // and a system at x 3 give 2.
    if (!m_bWorldPosition) m_vParticlesTarget -= AffectedParticles->GetTransform()->Position();
    const Vector2 target(m_vParticlesTarget);
    m_iNumActiveParticles = 0;
    for (Particle& particle : AffectedParticles->Particles()) {
        // Without this, the particle's own speed would add to the pull.
        particle.velocity = Vector2(0);
        // Covers a share of the remaining way, so the pull weakens near the target: at a delta of
        // 0.02, a particle 10 away moves 0.2.
        particle.position = Math::Lerp(particle.position, target, Time::Delta());
        ++m_iNumActiveParticles;
    }
}

void ParticleRandomStartRotation::OnEnable() {
    if (m_degrees.empty()) return;
    const auto systems = mode == Mode::RotateMainEmitterRandomly ? GetComponents<ParticleSystem>()
                                                                 : GetComponentsInChildren<ParticleSystem>();
    // Drawn once outside the loop, so that in the first two modes the systems turn alike.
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
    // Either may be missing until SetData hands them over.
    if (!m_angerMeterVisualsController || !m_grumbleMeterManager) return;
    m_particlesCount = static_cast<int>(m_emitter->ParticleCount());
    for (const Particle& particle : m_emitter->Particles()) {
        if (m_emitter->SizeOf(particle) > VanishedSize) continue;
        m_angerMeterVisualsController->AnimateFillerPulse();
        m_grumbleMeterManager->SetGrumbleMeterReadyToActivate(true);
    }
}
