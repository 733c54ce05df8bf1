#pragma once

#include "engine/base/Vector.h"
#include "engine/inject/Inject.h"
#include "engine/input/InputEvent.h"
#include "engine/scene/Behaviour.h"

class ICheatManager;

// Shakes its object, and puts it back where it was.
class CameraShake : public Behaviour {
    DESCRIBED(CameraShake, Behaviour)

public:
    // A keyboard's K starts the test shake, to try its values while the game runs.
    static constexpr InputKey TestShakeKey = LetterKey('k');

    // The strength is the largest offset in world units; `decay` of it is gone by the end. Replaces a running shake.
    void Shake(float duration, float strength, float decay);
    bool IsShaking() const { return shaking; }

private:
    void OnFrame() override;
    void TestShake();

    float testShakeDuration = 0.5f;
    float testShakeStrength = 1;
    float testDecay = 2;

    bool shaking = false;
    float m_fullDuration = 0;
    float shakeDuration = 0;
    float shakeStrength = 0.7f;
    float targetDecay = 1;
    // Both run from 0 over the shake: the share of it that is over, and the strength taken off by now.
    float decayLerper = 0;
    float currentDecay = 0;
    // Where the object stood when the shake began; taken again for the next one.
    Vector3 originalPos{0};
    bool originalPosNotSet = true;
    InjectOptional<ICheatManager> m_cheatManager;
};
