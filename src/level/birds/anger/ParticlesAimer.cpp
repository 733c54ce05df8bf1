/*
 * Sends a random number of sparks outwards and then on to a target. Launch gives each spark its
 * tweens and enters its index in m_flying; Arrive takes it out again, and the last one out calls
 * back. Cancelling goes through Arrive as well, so the callback still comes when a burst is cut
 * short.
 */
#include "level/birds/anger/ParticlesAimer.h"

#include "core/events/EventManager.h"
#include "core/events/SimpleEvent.h"
#include "engine/async/Ease.h"
#include "engine/base/Random.h"
#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/lines/TrailRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

DESCRIBE(ParticlesAimer) {
    FIELDS(m_particles, m_trails, m_pathCurve, m_ammountRange, m_scaleRange, m_spreadDurationRange,
           m_attractorReachDurationRange, m_spreadRange, m_zOffset);
}

namespace {

constexpr float TrailDuration = 0.05f;

float Within(Vector2 range) {
    return Random::Range(range.x, range.y);
}

} // namespace

void ParticlesAimer::StartParticles(Vector3 targetPosition, Delegate<> onComplete) {
    // Tweens left from an earlier burst go first, so that they cannot report arrivals into the new
    // one.
    m_activeTweens.Clear();
    m_flying.clear();
    m_onComplete = std::move(onComplete);
    GetTransform()->SetPosition({GetTransform()->Position2D(), targetPosition.z + m_zOffset});

    // The fraction is cut off: a draw of 4.7 launches 4 sparks.
    const int amount = static_cast<int>(Within(m_ammountRange));
    for (int index = 0; index < std::ssize(m_particles); ++index) {
        m_particles[index]->GetSceneObject()->SetActive(index < amount);
        if (index < amount) Launch(index, targetPosition);
    }
}

void ParticlesAimer::Launch(int index, Vector3 targetPosition) {
    const Ref<Transform> particle = m_particles[index]->GetTransform();
    particle->SetLocalPosition(Vector3(0));
    particle->SetLocalScale(Vector3(Within(m_scaleRange)));
    m_trails[index]->SetDuration(TrailDuration);
    m_flying.push_back(index);

    const Vector3 spread{Within(m_spreadRange.at(0)), Within(m_spreadRange.at(1)), 0};
    const float burstTime = Within(m_spreadDurationRange);
    const float flightTime = Within(m_attractorReachDurationRange);
    // The end point is fixed from the position at launch, so the reset to the local origin has to
    // come before it.
    const Tween burst = Tween::Move(particle, particle->Position() + spread, burstTime).AddTo(m_activeTweens);
    Tween::Move(particle, targetPosition, flightTime)
        .Ease(m_pathCurve)
        .After(burst)
        .AddTo(m_activeTweens)
        .OnComplete([this, index] { Arrive(index); });
    // Shrinking spans both stages: a burst of 0.2 and a flight of 0.6 make 0.8.
    Tween::Scale(particle, m_ZEROSCALE, burstTime + flightTime)
        .Ease(Ease::Circular::In)
        .AddTo(m_activeTweens)
        .OnComplete([this, index] { m_trails[index]->SetDuration(0); });
}

void ParticlesAimer::Arrive(int index) {
    std::erase(m_flying, index);
    m_particles[index]->GetSceneObject()->SetActive(false);
    AngerMeterPulsate();
    // The callback is taken out before it runs, so it is called once and may itself start another
    // burst.
    if (m_flying.empty()) std::exchange(m_onComplete, nullptr)();
}

void ParticlesAimer::CancelTweens() {
    // Tweens are dropped before the loop so that none can report the same spark again.
    m_activeTweens.Clear();
    while (!m_flying.empty()) {
        Arrive(m_flying.front());
    }
}

void ParticlesAimer::AngerMeterPulsate() {
    EventManager::Send(SimpleEvent::AnimateAngerMeter);
}
