/*
 * Turns a character's gaze by mixing looping look clips over its idle. FadeTo sets the strength to
 * aim for, Blend works out the alphas from the target's offset and the time passed, and SetAlpha
 * writes them to the rig's tracks. Blend has to run before SetAlpha for the rig to show fresh
 * values.
 */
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
    // The rig field is named by a string here, so renaming it means changing these lines as well.
    FIELD(m_lookRight).Animation("m_skeletonAnimation");
    FIELD(m_lookUpRight).Animation("m_skeletonAnimation");
    FIELD(m_lookUp).Animation("m_skeletonAnimation");
    FIELD(m_lookUpLeft).Animation("m_skeletonAnimation");
    FIELD(m_lookLeft).Animation("m_skeletonAnimation");
    FIELD(m_lookDownLeft).Animation("m_skeletonAnimation");
    FIELD(m_lookDown).Animation("m_skeletonAnimation");
    FIELD(m_lookDownRight).Animation("m_skeletonAnimation");
}

// The order sets both a look's angle and its track. LookAlphas must list its fields in the same
// order.
std::array<const std::string*, LookDirectionController::Directions> LookDirectionController::Looks() const {
    return {&m_lookRight, &m_lookUpRight,  &m_lookUp,   &m_lookUpLeft,
            &m_lookLeft,  &m_lookDownLeft, &m_lookDown, &m_lookDownRight};
}

std::array<float*, LookDirectionController::Directions> LookDirectionController::LookAlphas() {
    return {&m_lookRightAlpha, &m_lookUpRightAlpha,  &m_lookUpAlpha,   &m_lookUpLeftAlpha,
            &m_lookLeftAlpha,  &m_lookDownLeftAlpha, &m_lookDownAlpha, &m_lookDownRightAlpha};
}

// Keeps the current strength, so a new fade starts from where the last one had got to.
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
    // The first call after FadeTo adds no time, as the gap since the previous call may be long.
    if (std::exchange(m_blendingStarted, true)) {
        m_dampingTime += static_cast<float>(m_prevBlendTime - previous) * m_damping;
    }
    // Starts from the last result with a growing share, so the fade speeds up. With damping 1,
    // frames of 0.1 seconds and an aim of 1, the strength goes 0, 0.1, 0.28.
    m_dampingFactor = Math::Lerp(m_dampingFactor, m_blendAim, m_dampingTime);
    // A target too close gives no clear direction, so the looks drop to zero at once.
    const float strength = Math::Length(targetPosition) < m_distanceThreshold ? 0 : m_dampingFactor;
    if (m_blendIdle) {
        m_idleAlpha = 1 - strength;
    }
    const auto alphas = LookAlphas();
    // A look counts fully at its own angle and fades out at its neighbours'. With eight looks, 45
    // degrees apart, a target at 30 degrees gives a third to right and two thirds to up-right,
    // which add up to the full strength.
    for (int look = 0; look < Directions; ++look) {
        const float angle = Math::Angle(targetPosition, Math::Direction(static_cast<float>(look) * DegreesApart));
        *alphas[look] = strength * Math::Clamp01(1 - angle / DegreesApart);
    }
}

void LookDirectionController::SetAlpha() {
    RigPlayer& player = m_skeletonAnimation->Player();
    if (const TrackEntryPtr idle = player.Current(0)) {
        idle->alpha = m_idleAlpha;
    }
    const auto looks = Looks();
    const auto alphas = LookAlphas();
    for (int look = 0; look < Directions; ++look) {
        // Track 0 belongs to the idle, so the looks take the tracks from 1 up.
        const int track = look + 1;
        const TrackEntryPtr entry =
            player.Current(track) ? player.Current(track) : player.SetAnimation(track, *looks[look], true);
        // Set on every call, because an entry that was just created has not had its share yet.
        entry->alpha = *alphas[look];
    }
}
