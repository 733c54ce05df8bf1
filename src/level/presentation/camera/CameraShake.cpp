#include "level/presentation/camera/CameraShake.h"

#include "core/util/runtime/TimeManager.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "tools/cheats/ICheatManager.h"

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
    shaking = true;
}

void CameraShake::TestShake() {
    Shake(testShakeDuration, testShakeStrength, testDecay);
}

void CameraShake::OnFrame() {
    if (!shaking) return;
    if (!originalPos) originalPos = GetTransform()->Position();
    if (shakeDuration <= 0) {
        GetTransform()->SetPosition(*std::exchange(originalPos, std::nullopt));
        shaking = false;
        return;
    }
    if (!Lumo::TimeManager::IsPaused()) {
        const float decay = Math::Lerp(targetDecay, 0, shakeDuration / m_fullDuration);
        const float strength = Math::Clamp(shakeStrength - decay, 0, shakeStrength);
        GetTransform()->SetPosition2D(Vector2(*originalPos) + Random::InsideUnitCircle() * strength);
    }
    shakeDuration -= Time::Delta();
}
