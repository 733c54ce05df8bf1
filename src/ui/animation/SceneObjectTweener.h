#pragma once

#include "engine/async/Ease.h"
#include "engine/scene/Behaviour.h"

// Each time that it is enabled, it grows its object, spins it and perhaps hides it again.
class SceneObjectTweener : public Behaviour {
    DESCRIBED(SceneObjectTweener, Behaviour)

    void OnEnable() override;
    void OnFrame() override;

    float ScaleStart = 1;
    float ScaleEnd = 1;
    float ScaleDuration = 1;
    EaseType ScaleType = EaseType::ElasticOut;
    // Turns a second.
    float RotationSpeed = 0;
    // In seconds; 0 is never.
    float DeactivateAfter = 0;
};
