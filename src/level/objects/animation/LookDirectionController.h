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
    // The eight looks and their weights, counter-clockwise from the right.
    std::array<const std::string*, Directions> Looks() const;
    std::array<float*, Directions> LookAlphas();

    Ref<RigRenderer> m_skeletonAnimation;
    // A nearer target gets no look.
    float m_distanceThreshold = 0;
    float m_damping = 1;
    bool m_blendIdle = false;
    std::string m_lookRight;
    std::string m_lookUpRight;
    std::string m_lookUp;
    std::string m_lookUpLeft;
    std::string m_lookLeft;
    std::string m_lookDownLeft;
    std::string m_lookDown;
    std::string m_lookDownRight;
    float m_idleAlpha = 1;
    float m_lookRightAlpha = 0;
    float m_lookUpRightAlpha = 0;
    float m_lookUpAlpha = 0;
    float m_lookUpLeftAlpha = 0;
    float m_lookLeftAlpha = 0;
    float m_lookDownLeftAlpha = 0;
    float m_lookDownAlpha = 0;
    float m_lookDownRightAlpha = 0;
    float m_dampingFactor = 0;
    float m_dampingTime = 0;
    float m_blendAim = 0;
    double m_prevBlendTime = 0;
    bool m_blendingStarted = false;
};
