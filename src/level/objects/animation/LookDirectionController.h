#pragma once

#include "engine/base/Vector.h"
#include "engine/scene/Behaviour.h"

#include <array>
#include <string>
#include <vector>

class RigRenderer;

// Turns a character's gaze toward a point, by blending eight looks over its idle on tracks 1 to 8. The fade in and out
// runs on real time.
class LookDirectionController : public Behaviour {
    DESCRIBED(LookDirectionController, Behaviour)

public:
    // Counter-clockwise from the right.
    static constexpr int Directions = 8;

    void StartLooking() { FadeTo(1); }
    void StopLooking() { FadeTo(0); }
    // Works out the weights for a target, given from the character. SetAlpha then shows them.
    void Blend(Vector2 targetPosition);
    void SetAlpha();

    bool Started() const { return m_dampingTime > 0; }
    bool Ended() const;
    bool BlendAimState() const { return m_blendAim > 0; }

private:
    void FadeTo(float aim);

    Ref<RigRenderer> m_skeletonAnimation;
    // A nearer target gets no look.
    float m_distanceThreshold = 0;
    float m_damping = 1;
    bool m_blendIdle = false;
    std::vector<std::string> m_looks;
    float m_idleAlpha = 1;
    std::array<float, Directions> m_lookAlphas{};
    float m_dampingFactor = 0;
    float m_dampingTime = 0;
    float m_blendAim = 0;
    double m_prevBlendTime = 0;
    bool m_blendingStarted = false;
};
