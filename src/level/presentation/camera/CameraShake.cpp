/*
 * Offsets its object at random around a remembered position, by a strength that shrinks as the
 * shake runs. Shake only stores the values; OnFrame moves the object, counts down and finally puts
 * it back. Other code that moves the object should check IsShaking first.
 */
#include "level/presentation/camera/CameraShake.h"

#include "config/cheats/ICheatManager.h"
#include "core/util/random/CosmeticRandom.h"
#include "core/util/runtime/TimeManager.h"
#include "engine/base/Math.h"
#include "engine/input/Input.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include <utility>

DESCRIBE(CameraShake) {
    FIELDS(testShakeDuration, testShakeStrength, testDecay);
    STATE(shaking);
    INJECTS(m_cheatManager);
    METHODS(TestShake);
}

void CameraShake::Shake(float duration, float strength, float decay) {
    if (m_cheatManager && m_cheatManager->DisableCameraShake()) return;
    m_fullDuration = shakeDuration = duration;
    shakeStrength = strength;
    targetDecay = decay;
    currentDecay = decayLerper = 0;
    shaking = true;
}

void CameraShake::TestShake() {
    Shake(testShakeDuration, testShakeStrength, testDecay);
}

void CameraShake::OnFrame() {
    if (Input::KeyWentDown(TestShakeKey)) TestShake();
    if (!shaking) return;
    // Taken once per shake. One that replaces a running shake keeps the first position, not a
    // displaced one.
    if (std::exchange(originalPosNotSet, false)) originalPos = GetTransform()->Position();
    // Ending here also keeps a duration of zero from reaching the division below.
    if (shakeDuration <= 0) {
        GetTransform()->SetPosition(originalPos);
        originalPosNotSet = true;
        shaking = false;
        return;
    }
    decayLerper = 1 - shakeDuration / m_fullDuration;
    currentDecay = Math::Lerp(0, targetDecay, decayLerper);
    if (!Lumo::TimeManager::IsPaused()) {
        // A strength of 1 with a decay of 2 is down to 0 halfway through, and the clamp holds it
        // there.
        const float strength = Math::Clamp(shakeStrength - currentDecay, 0, shakeStrength);
        GetTransform()->SetPosition2D(Vector2(originalPos) + Vector2(CosmeticRandom().InsideUnitSphere()) * strength);
    }
    // The level's camera stands this far in front of the level.
    GetTransform()->SetPosition({GetTransform()->Position2D(), -10});
    shakeDuration -= Time::Delta();
}
