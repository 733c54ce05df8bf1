#include "level/objects/animation/LookDirectionController.h"

#include "engine/animation/rig/RigPlayer.h"
#include "engine/animation/rig/RigRenderer.h"
#include "engine/base/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"

#include <cmath>

namespace {

constexpr float DegreesApart = 360.f / LookDirectionController::Directions;
constexpr float FadeTolerance = 0.001f;

} // namespace

DESCRIBE(LookDirectionController) {
    FIELDS(m_skeletonAnimation, m_distanceThreshold, m_damping, m_blendIdle);
    FIELD(m_looks).Animation("m_skeletonAnimation");
}

void LookDirectionController::FadeTo(float aim) {
    m_blendAim = aim;
    m_dampingTime = 0;
    m_blendingStarted = false;
}

bool LookDirectionController::Ended() const {
    return std::abs(m_dampingFactor - m_blendAim) < FadeTolerance;
}

void LookDirectionController::Blend(Vector2 targetPosition) {
    const double previous = std::exchange(m_prevBlendTime, Time::RealNow());
    if (std::exchange(m_blendingStarted, true)) {
        m_dampingTime += static_cast<float>(m_prevBlendTime - previous) * m_damping;
    }
    m_dampingFactor = Math::Lerp(m_dampingFactor, m_blendAim, m_dampingTime);
    const float strength = Math::Length(targetPosition) < m_distanceThreshold ? 0 : m_dampingFactor;
    if (m_blendIdle) {
        m_idleAlpha = 1 - strength;
    }
    for (int look = 0; look < Directions; ++look) {
        const float angle = Math::Angle(targetPosition, Math::Direction(static_cast<float>(look) * DegreesApart));
        m_lookAlphas[look] = strength * Math::Clamp01(1 - angle / DegreesApart);
    }
}

void LookDirectionController::SetAlpha() {
    RigPlayer& player = m_skeletonAnimation->Player();
    if (const TrackEntryPtr idle = player.Current(0)) {
        idle->alpha = m_idleAlpha;
    }
    for (int look = 0; look < Directions; ++look) {
        const int track = look + 1;
        const TrackEntryPtr entry =
            player.Current(track) ? player.Current(track) : player.SetAnimation(track, m_looks.at(look), true);
        entry->alpha = m_lookAlphas[look];
    }
}
