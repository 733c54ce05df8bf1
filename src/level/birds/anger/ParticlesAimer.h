#pragma once

#include "core/util/runtime/SceneBehaviour.h"
#include "engine/async/Tween.h"
#include "engine/base/Curve.h"
#include "engine/base/Delegate.h"

class SpriteRenderer;
class TrailRenderer;

// Sparks that burst from a destroyed object and fly to the anger meter, which pulses as each arrives. Every range is a
// least and a most.
class ParticlesAimer : public SceneBehaviour {
    DESCRIBED(ParticlesAimer, SceneBehaviour)

public:
    // Calls back when the last one has arrived, and so never if none was drawn.
    void StartParticles(Vector3 targetPosition, Delegate<> onComplete);
    // All that are under way arrive at once.
    void CancelTweens();

private:
    void OnDisable() override { CancelTweens(); }
    void Launch(int index, Vector3 targetPosition);
    void Arrive(int index);
    static void AngerMeterPulsate();

    std::vector<Ref<SpriteRenderer>> m_particles;
    std::vector<Ref<TrailRenderer>> m_trails;
    Curve m_pathCurve;
    Vector2 m_ammountRange{0};
    Vector2 m_scaleRange{0};
    Vector2 m_spreadDurationRange{0};
    Vector2 m_attractorReachDurationRange{0};
    // Across, then up.
    std::vector<Vector2> m_spreadRange;
    float m_zOffset = 0;
    // What a particle shrinks to on its way.
    static constexpr Vector3 m_ZEROSCALE{0, 0, 0};

    SubscriptionBag m_activeTweens;
    // The indices of the particles in flight.
    std::vector<int> m_flying;
    Delegate<> m_onComplete;
};
